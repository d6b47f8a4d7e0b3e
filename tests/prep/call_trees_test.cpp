/*
 * Checks which programs the preprocessor lists under which main program in PAY/mainprog.mpg, where
 * a pair gives the member first and the main program second. The tests describe programs by short
 * outlines, write them to a workspace and run the preprocessor over them. Fixed cases cover
 * entries, cycles and the depth limit, and a random graph is compared with a search that the test
 * does itself. The last test is about the keys that interrupt a run.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "common/text.h"
#include "tests/prep/project.h"

namespace kur::test {
namespace {

using namespace testing;

constexpr const char* depth_notice =
    "Exceeded subprogram depth tracking linit (32 levels)\nGo to next step, Create View Files.\n";

// "A B =C" is the program A, which calls B and has the entry C.
void add_outline(const workspace& work, std::string_view outline) {
    const std::string name{take_word(outline)};
    std::string body = "PROCEDURE DIVISION.\n";
    for (std::string_view word : words(outline)) {
        // The mark is taken off the word as well as looked for, so "=C" becomes ENTRY 'C'.
        body += drop_prefix(word, "=") ? "    ENTRY '" : "    CALL '";
        body += std::string{word} + "'.\n";
    }
    work.add_program(name, body);
}

// A member is listed once for each way that leads to it, which the set reduces to one.
std::set<std::string> distinct_members() {
    const texts pairs = pairs_of("PAY/mainprog.mpg");
    return {pairs.begin(), pairs.end()};
}

TEST(call_trees, lists_each_program_under_the_main_programs_that_reach_it) {
    // A main program is one that nobody calls and that has no entry under another name. With A
    // calling C, B offering the entry C and a program C besides, the call goes to B, so the
    // program C counts as uncalled and heads a tree of its own.
    const struct {
        const char* about;
        texts programs;
        texts members;
        bool reaches_limit = false;
    } cases[] = {
        {"no calls", {"A", "B"}, {"A A", "B B"}},
        {"names that nobody offers", {"B A C ZZZ", "D"}, {"B B", "D D"}},
        {"a name that begins another", {"A AB", "AB AB1", "AB1", "ABC"}, {"A A", "AB A", "AB1 A", "ABC ABC"}},
        {"a repeated call", {"A B B", "B C C", "C"}, {"A A", "B A", "C A"}},
        {"two ways to one program", {"A B C", "B D", "C D", "D"}, {"A A", "B A", "C A", "D A", "D A"}},
        {"an entry of two programs", {"A E", "B =E", "C =E"}, {"A A", "B A"}},
        {"an entry that hides a program", {"A C", "B =C", "C"}, {"A A", "B A", "C C"}},
        {"calls from outside every tree", {"A B =E", "B C", "C", "M C"}, {"C M", "M M"}},
        {"a program that only calls itself", {"A A"}, {}},
        {"a subprogram that calls itself", {"M A", "A A B", "B"}, {"A M", "A M", "B M", "B M", "M M"}, true},
        {"a cycle", {"A B", "B C", "C B"}, {"A A", "B A", "C A", "C A"}, true},
    };
    for (const auto& [about, programs, members, reaches_limit] : cases) {
        SCOPED_TRACE(about);
        const workspace work;
        for (const std::string& outline : programs) {
            add_outline(work, outline);
        }
        EXPECT_EQ(contains(make_project(work), depth_notice), reaches_limit);
        // Repeated pairs count here: "D A" has to come twice when both B and C call D.
        EXPECT_THAT(pairs_of("PAY/mainprog.mpg"), UnorderedElementsAreArray(members));
    }
}

TEST(call_trees, agrees_with_a_search_of_a_random_call_graph) {
    constexpr int count = 80;
    const auto name = [](int program) { return format("P%d", program); };
    // Has its default seed, so the graph is the same in each run.
    std::minstd_rand random;
    std::vector<std::set<int>> reached(count);
    std::set<int> called;

    // Calls only go to higher numbers, whose trees are complete by then.
    const workspace work;
    for (int program = count - 1; program >= 0; --program) {
        std::string outline = name(program);
        reached[program] = {program};
        for (int call = 0; call < 3; ++call) {
            // Programs 0 to 2 are never called, so there are main programs, and from 77 on the
            // calls go to names that nobody offers. As a call skips at least two numbers, the
            // longest chain is 0, 3, and so on to 78: 27 programs, which stays below the depth
            // limit.
            const int target = program + 3 + static_cast<int>(random() % 40);
            outline += ' ' + name(target);
            if (target < count) {
                called.insert(target);
                reached[program].insert(reached[target].begin(), reached[target].end());
            }
        }
        add_outline(work, outline);
    }
    std::set<std::string> expected;
    for (int program = 0; program < count; ++program) {
        if (!called.contains(program)) {
            for (const int member : reached[program]) {
                expected.insert(name(member) + ' ' + name(program));
            }
        }
    }
    make_project(work);
    EXPECT_EQ(distinct_members(), expected);
}

TEST(call_trees, follows_thirty_two_levels) {
    const struct {
        int depth;
        std::size_t members;
        bool shows_notice;
    } cases[] = {{31, 32, false}, {32, 33, true}, {33, 33, true}};
    // The main program L00 and 32 levels below it are listed. Depth 31 ends at L31 with 32
    // members; depth 32 adds L32 and brings the notice; at depth 33 L33 is left out, so there are
    // still 33 members.
    for (const auto& [depth, members, shows_notice] : cases) {
        SCOPED_TRACE(depth);
        const workspace work;
        for (int level = 0; level <= depth; ++level) {
            add_outline(work, format("L%02d L%02d", level, level + 1));
        }
        // The notice waits for this key; left over, it would make the second pass quit.
        scripted_console console;
        console.keys = "y";
        console.keys_after = depth_notice;
        EXPECT_EQ(run_on(console, work), 0);
        EXPECT_EQ(console.keys.empty(), shows_notice);
        EXPECT_THAT(distinct_members(), AllOf(SizeIs(members), Not(Contains("L33 L00"))));
    }
}

TEST(call_trees, the_key_that_interrupts_is_not_the_answer) {
    const workspace work;
    add_outline(work, "A");
    scripted_console console;
    console.keys_after = "TRACING ENTRY POINTS";
    // The first key only interrupts, although it is a "y"; the "n" is the answer, and the run goes
    // on.
    console.keys = "yn";
    EXPECT_EQ(run_on(console, work), 0);
    EXPECT_THAT(console.screen, HasSubstr("\nQuit? Y/N\n\ntotal lines"));

    console.screen.clear();
    // "n" interrupts, "?" is no answer and brings the question again, "y" quits, and "!" is taken
    // as well before the run is over.
    console.keys = "n?y!";
    EXPECT_EQ(run_on(console, work), 255);
    EXPECT_THAT(console.screen, HasSubstr("\nQuit? Y/N\n\nQuit? Y/N\nFILES CLOSED = "));
    EXPECT_THAT(console.screen, EndsWith("TERMINATED EARLY\nRestart by selecting Project.New"));
    EXPECT_EQ(console.keys, "");
    // The restart file has to survive a run that was broken off.
    EXPECT_THAT(names_in("PAY"), Contains("PAY.rs1"));
}

}  // namespace
}  // namespace kur::test
