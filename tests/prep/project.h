// A small application to make a project of, and the ways to look at what `kurprep` left behind.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scripted_console.h"
#include "tests/support/workspace.h"

namespace kur::test {

using texts = std::vector<std::string>;

// The main programs BILLING and PAYROLL share TAX, which is called by its PROGRAM-ID, and LOGGER, which
// has an ENTRY. The copybook GONE and the program ABEND do not exist.
void add_application(const workspace& work);

// Makes the project PAY within this process. A run that does not end normally fails the test.
std::string make_project(const workspace& work);

// Runs within this process, on a console that the test has prepared, and gives the exit code.
int run_on(scripted_console& console, const workspace& work);

texts records_of(const std::string& path, std::size_t size);

// The records of 18 bytes, each as its two names with one blank between.
texts pairs_of(const std::string& path);

// The contents of every file in the project directory, by name.
std::map<std::string, std::string> project_files(const std::string& project = "PAY");

// The `kurNNNNN` and `srtNNNNN` in the working directory.
texts temporary_directories();

}  // namespace kur::test
