#pragma once

#include "viewer/export/source_export.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnbrook {

// Whether the program's arguments ask for the batch source export: one of them is "/d" in any
// letter case.
bool isBatchSourceExport(const std::vector<std::string>& args);

// `tarnbrook /d FILE...`: opens every path argument quietly and writes the whole loaded extent as
// macro source named after the first path (its extension replaced by ".bgs"). "Draw LWMs" and
// "Draw VTPs" are on for the run whatever `stored` says; its "Position in minutes" and "Adjust MS
// Files" (the stored configuration, read by the caller) shape the position comments. args are all
// program arguments after the program name, "/d" included. The saved-files report goes to out,
// errors to err. Returns the process exit code: 0 when the export ran, 1 when nothing could be
// loaded or exported or a file failed to write, 2 for a command line without a path. Needs no
// display.
int runBatchSourceExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         const SourceExportBoxes& stored = {});

// The output name the batch export derives from its first path: the extension after the last
// "." of the file name replaced by ".bgs" (appended when the name has none).
std::string batchOutputName(const std::string& firstPath);

} // namespace tarnbrook
