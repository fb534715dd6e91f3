// geraden-blatt's run: read the command line, draw the sheet, write it.
// It alone decides the exit status.
#pragma once

#include <string_view>
#include <vector>

// Exit statuses: written, a failed write, a wrong setting.
constexpr int status_written = 0;
constexpr int status_write_failed = 1;
constexpr int status_bad_setting = 2;

// Runs geraden-blatt with the arguments after its name; returns the exit
// status.
int run_blatt(const std::vector<std::string_view> &arguments);
