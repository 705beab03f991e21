// The program's modes without a window, run from the command line before anything else:
// --version, --help, --list, --cutting-plan and --export-pdf.
#pragma once

#include <optional>

class QCommandLineParser;

namespace kizamo {

// Runs the batch mode the command line names, on Qt's offscreen platform, and answers its exit
// status: 0 done, 1 the drawing or the output failed, 2 the command line is wrong. Nothing when
// the command line names no batch mode and the windows are to start.
std::optional<int> RunBatchMode(int argc, char** argv);

// The program's command line: the options of the windows and of the batch modes, and the drawing
// to open, as --help lists them.
void DescribeCommandLine(QCommandLineParser& parser);

}  // namespace kizamo
