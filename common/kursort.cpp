// The input is dealt onto six work files as ascending "strings". These are merged six at a time onto a
// second set of six files, and back, until each file holds one string; a last merge gives the output.
#include "common/kursort.h"

#include <array>
#include <optional>
#include <utility>

#include "common/run_files.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr std::size_t ways = 6;
constexpr std::size_t max_record_length = 100;
// A record filled with this byte closes a string. merge() tests the first byte only, so no input
// record may begin with it.
constexpr char end_of_string = '\xFF';

// The sort's consistency error: records went missing or appeared on the way.
[[noreturn]] void data_error(analysis_run& run, const char* text, const std::string& file) {
    const std::string message = format("\nSort/merge error. %s: file= %s", text, file.c_str());
    // Logged before terminate_early(), which closes every file.
    write_log(run, message);
    terminate_early(run);
    stop_with(run, "\n" + message, exit_code::stopped);
}

struct file_set {
    const char* extension;  // without its digit
    const char* overflow_text;
    std::array<dos::file, ways> files{};

    std::string name(std::size_t way) const {
        // Way 0 of the set "sw" is `sortwork.sw1`, way 5 `sortwork.sw6`. One digit is appended,
        // which limits `ways` to 9.
        return std::string{"sortwork."}.append(extension).append(1, static_cast<char>('1' + way));
    }
};

// Performs one sort and is then used up. The paths and the layout are held by reference and must
// outlive the object; only the path being written is its own copy.
class external_sort {
public:
    external_sort(analysis_run& run, const std::string& input, const std::string& output,
                  std::string written_path, const sort_layout& layout)
        : run_{run},
          input_path_{input},
          output_path_{output},
          written_path_{std::move(written_path)},
          layout_{layout} {}

    external_sort(const external_sort&) = delete;
    external_sort& operator=(const external_sort&) = delete;

    // After a stop nothing of the sort is of use to the next run.
    ~external_sort() {
        try {
            // `directory_` is empty before make_directory() succeeds and again after clean_up()
            // has taken it over, so this runs only for a sort that was cut short. An exception
            // must not leave a destructor, hence the catch.
            if (!directory_.empty()) {
                for_each_work_file([](const std::string& path) { dos::delete_file(path); });
                dos::remove_directory(directory_);
                if (written_path_ != output_path_) {
                    dos::delete_file(written_path_);
                }
            }
        } catch (const std::bad_alloc&) {
            // The directory stays behind; the stop that is under way says why.
        }
    }

    void sort() {
        input_ = open_file(run_, input_path_, dos::access::read, file_problem::cannot_open, "KURsortin");
        count_records();
        read_input();
        // An empty input needs no work files. It is closed first, because the output may be the
        // same file.
        if (!in_hand_) {
            input_.close();
            create_output(output_path_).close();
            return;
        }

        make_directory();
        const char* input = input_path_.c_str();
        run_.console.show(format("\nSorting %s into\n %s.", input, output_path_.c_str()) +
                          format("\n%s Total records: %lld", input, record_count_) +
                          format("\n%s Creating initial strings (.)", input));
        create(first_set_);
        create(second_set_);
        const int initial_strings = create_initial_strings();
        // From here on the records are read from the work files alone, so the input can be closed
        // and, when it is also the file to write, deleted.
        input_.close();

        if (written_path_ == input_path_) {
            dos::delete_file(input_path_);  // cheaper than emptying it; see cut_back()
        }
        dos::file output = create_output(written_path_);
        run_.console.show(format("\nNumber of initial strings %d\n", initial_strings) +
                          "\nCreating secondary strings\n");
        file_set& last = merge_passes();
        run_.console.show("\nWriting sortout.\n");
        // The last pass left each file positioned at its end.
        rewind(last);
        merge(last, output);
        output.close();
        run_.console.show(format("\nTotal records sorted = %lld\n", record_count_));
        clean_up();
    }

private:
    void count_records() {
        const long long length = input_.length();
        const auto record_length = static_cast<long long>(layout_.record_length);
        if (length == 0) {
            return;
        }
        if (layout_.record_length > max_record_length) {
            data_message(run_, data_problem::sort_record_too_long, {"KURSORT", "   "}, "100");
        }
        // An input shorter than one record gives a count of 0, which is tested before anything is
        // divided by it.
        record_count_ = length / record_length;
        if (record_count_ == 0 || length / record_count_ != record_length) {
            data_message(run_, data_problem::sort_partial_record, {"KURSORT", "   "}, "    ");
        }
    }

    void make_directory() {
        const auto directory = make_temp_directory(run_, "srt");
        if (!directory.made) {
            run_.console.show("\nUnable to create directory for sort\n");
            stop_early(run_);
        }
        // Set only once the directory exists, so that the destructor does not touch one that was
        // not made. The path ends in a separator, as file names are appended directly.
        directory_ = directory.path;
    }

    dos::file create_output(const std::string& path) {
        return open_file(run_, path, dos::access::create, file_problem::cannot_create, "KURSORT");
    }

    void create(file_set& set) {
        for (std::size_t way = 0; way < ways; ++way) {
            set.files[way] = create_output(directory_ + set.name(way));
        }
    }

    static void rewind(file_set& set) {
        for (dos::file& file : set.files) {
            file.seek(0);
        }
    }

    // A set is overwritten in place and cut back afterwards. Emptying a file first would make some file
    // systems write it out to the disk.
    void cut_back(file_set& set) {
        for (dos::file& file : set.files) {
            // The position after a pass is the end of the new data. Anything behind it is left
            // from an earlier pass and would otherwise be read as further strings.
            if (const auto error = file.truncate(file.position())) {
                file_failure(run_, file_problem::cannot_write, "KURSORT", error);
            }
        }
    }

    void end_strings(file_set& set) const {
        // The marker has the length of a record, which keeps fixed-length reading in step.
        const std::string record(layout_.record_length, end_of_string);
        for (dos::file& file : set.files) {
            file.write(record);
        }
    }

    void build_key(std::string_view record, std::string& key) const {
        key = record.substr(layout_.first_key.offset, layout_.first_key.width);
        key += get_name(record, layout_.second_key);
        // '\0' compares lower than every other character, so a blank sorts first, even before
        // control characters.
        replace_char(key, ' ', '\0');
    }

    void read_input() {
        in_hand_ = allocating("kursort: sort_io_buffer",
                              [this] { return input_.read_record(layout_.record_length); });
        if (in_hand_) {
            build_key(*in_hand_, key_in_hand_);
        }
    }

    // The string that the record in hand continues most closely. A cycle ends when its key is not
    // above the last key of any string.
    std::optional<std::size_t> best_string(const std::array<std::string, ways>& last_keys) const {
        std::optional<std::size_t> best;
        bool above_some = false;
        for (std::size_t way = 0; way < ways; ++way) {
            const int order = last_keys[way].compare(key_in_hand_);
            above_some = above_some || order < 0;
            if (order <= 0 && (!best || last_keys[way] > last_keys[*best])) {
                best = way;
            }
        }
        return above_some ? best : std::nullopt;
    }

    int create_initial_strings() {
        std::array<std::string, ways> last_keys;
        long long written = 0;
        const auto deal_onto = [&](std::size_t way) {
            // The record is written before read_input() replaces the view on it. The swap passes
            // the key on without a copy; the old text it leaves in `key_in_hand_` is overwritten
            // by the next record's key.
            first_set_.files[way].write(*in_hand_);
            std::swap(last_keys[way], key_in_hand_);
            ++written;
            read_input();
        };

        int strings = 0;
        while (in_hand_ && written != record_count_) {
            // Each cycle opens six new strings with one record apiece, whatever their keys. This
            // also replaces the last keys of the cycle before, so best_string() compares within
            // the current cycle only.
            for (std::size_t way = 0; way < ways; ++way) {
                if (!in_hand_) {
                    // Input that ends here leaves the newest strings without a marker; the end of
                    // the file closes them instead. The unfinished cycle is not counted, so four
                    // records give 0.
                    return strings;
                }
                deal_onto(way);
            }
            for (auto way = best_string(last_keys); in_hand_ && way; way = best_string(last_keys)) {
                deal_onto(*way);
                if (written > record_count_) {
                    data_error(run_, "Can't find sortin EOF.", input_path_);
                }
            }
            end_strings(first_set_);
            run_.console.show("......");
            strings += ways;
            if (written > record_count_) {
                data_error(run_, "Wrote too many sortin records.", input_path_);
            }
        }
        return strings;
    }

    // Merges the next string of each source file into one, and gives the number of its records.
    long long merge(file_set& source, dos::file& target) {
        std::array<std::optional<std::string_view>, ways> records;
        const auto advance = [&](std::size_t way) {
            records[way] = source.files[way].read_record(layout_.record_length);
            if (records[way] && records[way]->front() != end_of_string) {
                build_key(*records[way], merge_keys_[way]);
            } else {
                records[way].reset();
            }
        };
        allocating("kursort: sortwk_buffer", [&] {
            for (std::size_t way = 0; way < ways; ++way) {
                advance(way);
            }
        });

        for (long long merged = 0;; ++merged) {
            std::optional<std::size_t> lowest;
            for (std::size_t way = 0; way < ways; ++way) {
                // On equal keys the lower-numbered file goes first.
                if (records[way] && (!lowest || merge_keys_[way] < merge_keys_[*lowest])) {
                    lowest = way;
                }
            }
            if (!lowest) {
                return merged;
            }
            // Written before advance(), which replaces this view and its key.
            target.write(*records[*lowest]);
            advance(*lowest);
        }
    }

    // Merges all of `source` onto the files of `target` in turn. Gives the number of strings that were
    // followed by another; with fewer than six, no target file holds more than one string.
    std::size_t merge_pass(file_set& source, file_set& target) {
        rewind(source);
        rewind(target);
        long long total = 0;
        long long total_at_wrap = 0;
        for (std::size_t strings = 0;;) {
            total += merge(source, target.files[strings % ways]);
            if (total == record_count_) {
                return strings;
            }
            run_.console.show(".");
            if (++strings % ways == 0) {
                // Closes the round's strings before the first file gets its next one.
                end_strings(target);
                if (total > record_count_) {
                    data_error(run_, source.overflow_text, input_path_);
                }
                // `total_at_wrap` holds the total of six merges ago. No growth since then means
                // that the sources have run dry below the expected count, and the loop would not
                // end by itself.
                if (total == std::exchange(total_at_wrap, total)) {
                    data_error(run_, "No records added to sortout files.", input_path_);
                }
            }
        }
    }

    file_set& merge_passes() {
        // The two sets change roles after each pass, and the one written last is returned.
        for (file_set *source = &first_set_, *target = &second_set_;; std::swap(source, target)) {
            const std::size_t strings = merge_pass(*source, *target);
            cut_back(*target);
            if (strings < ways) {
                return *target;
            }
            run_.console.show(format("\nsecondary strings = %zu\n", strings));
        }
    }

    template <class Action>
    void for_each_work_file(Action action) {
        for (file_set* set : {&first_set_, &second_set_}) {
            for (std::size_t way = 0; way < ways; ++way) {
                // Lets go of the file before the action deletes it by name.
                set->files[way] = {};
                action(directory_ + set->name(way));
            }
        }
    }

    void clean_up() {
        if (written_path_ != output_path_) {
            // The finished result takes its place before the work files go. If that fails,
            // `directory_` is still set and the destructor removes what is left, the written file
            // included.
            if (const auto error = dos::replace_file(written_path_, output_path_)) {
                file_failure(run_, file_problem::cannot_create, output_path_, error);
            }
        }
        for_each_work_file(
            [this](const std::string& path) { delete_work_file(run_, path, dos::file_name(path)); });
        // Emptied before the removal is tried, so that the destructor does nothing more even when
        // stop_early() throws below.
        const std::string directory = std::exchange(directory_, {});
        if (dos::remove_directory(directory)) {
            run_.console.show(format("\nUnable to delete temporary directory for sort %s",
                                     directory.substr(0, directory.size() - 1).c_str()));
            stop_early(run_);
        }
    }

    analysis_run& run_;
    const std::string& input_path_;
    const std::string& output_path_;
    const std::string written_path_;  // takes the output's place when it is complete
    const sort_layout& layout_;

    std::string directory_;
    dos::file input_;
    // Worked out from the input's length and compared with what is dealt and merged.
    long long record_count_ = 0;
    std::optional<std::string_view> in_hand_;
    std::string key_in_hand_;
    // An entry counts only while merge() holds a record for the same way.
    std::array<std::string, ways> merge_keys_;
    file_set first_set_{"sw", "Too many records in sortwk files."};
    file_set second_set_{"mg", "Too many records in kurmrge files."};
};

}  // namespace

void kursort(analysis_run& run, const std::string& input, const std::string& output,
             const sort_layout& layout) {
    // Input and output may be one file, which is then deleted and written anew. An out_of_memory
    // from an inner allocating() is no std::bad_alloc, so it passes through here with its more
    // exact name.
    allocating("kursort", [&] { external_sort{run, input, output, output, layout}.sort(); });
}

void kursort_atomically(analysis_run& run, const std::string& path, const sort_layout& layout) {
    // Writes to the path with "~" behind it and replaces the original at the end, so a stop during
    // the merges leaves the original as it was.
    allocating("kursort", [&] { external_sort{run, path, path, path + "~", layout}.sort(); });
}

void remove_abandoned_sort(const analysis_run& run) {
    const std::string directory =
        dos::add_backslash(dos::current_directory().value_or(".")) + temporary_name(run, "srt") + '/';
    // The files go first, since a directory must be empty to be removed. Results are ignored:
    // there may be nothing to remove.
    for (const std::string& name : dos::find_files(directory + "sortwork.*").names) {
        dos::delete_file(directory + name);
    }
    dos::remove_directory(directory);
}

}  // namespace kur
