#pragma once

#include "generator/model/reporter.h"
#include "generator/writers/process_runner.h"

#include <functional>
#include <string>

namespace varnock {

enum class SourceKind { Lwm, Vtp };

// The boxes compile and copy read, as typed on the Main panel and the main window.
struct InstallSettings {
    std::string workingFolder; // W, WORKING DIRECTORY
    std::string outputName;    // O, OUTPUT FILE
    std::string sceneryFolder; // S, SCENERY BGL PATH
    bool compile = false;      // COMPILE
    bool toFs = false;         // TO FS
};

// What compiling a source and installing its BGL file involve, in the Windows form the user
// knows from the boxes (W, S and O trimmed of blanks).
struct InstallPlan {
    std::string compiler;  // W "\bglc.exe"
    std::string source;    // W "\" O "_LWM.asm"
    std::string compiled;  // W "\" O "_LWM.bgl"
    std::string installed; // S "\" O "_LWM.bgl"

    std::string commandLine() const { return compiler + " " + source; }
};

InstallPlan installPlan(const InstallSettings& settings, SourceKind kind);

// After a source file was written: with COMPILE, runs the compiler on it and waits for it, redraws
// the map, and with TO FS copies the compiled file into the scenery folder, replacing one of the
// same name. Returns false, with the reason on the status line, when the compiler is missing or
// fails or the copy fails; a compiled file is never copied unless the compiler just made it.
// Without COMPILE nothing happens and the answer is true.
bool compileAndInstall(const InstallSettings& settings, SourceKind kind, ProcessRunner& runner,
                       Reporter& reporter, const std::function<void()>& redrawMap);

} // namespace varnock
