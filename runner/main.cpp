/*
 * Parses the command line, loads the script and checks the options before a Runner exists, so that
 * bad input ends with status 2 and a message on standard error.
 */
#include <iostream>

#include "runner/Options.h"
#include "runner/Runner.h"

int main(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerOptions(argc, argv, options, error)) {
        std::cerr << "petapp: " << error << "; " << kSeeHelp << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << RunnerUsage();
        return 0;
    }
    std::vector<ScriptLine> lines;
    if (!LoadRunnerScript(options, lines, error) || !CheckRunnerOptions(options, error)) {
        std::cerr << "petapp: " << error << "; " << kSeeHelp << "\n";
        return 2;
    }
    Runner runner(options, std::cout);
    return runner.Run(lines);
}
