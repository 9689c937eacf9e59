/*
 * Turns the panel settings into read-in parameters and runs READ DATA and FILL on a
 * GeneratorState. readInParameters reads the Main, Tools, elevation, Objects, Editor and terrain
 * panels, clamping numbers and building file paths from the working folder and project name.
 * readData passes those parameters to readIn on the state's store and line types. It then copies a
 * known bitmap size into the IMAGE SIZE boxes. fillData fills the store using the water sides and
 * frame the last read left in the workspace. addReadInOperations registers both under "read" and
 * "fill", and both share state.workspace, so "fill" relies on an earlier "read".
 */
#include "generator/shell/read_in_command.h"

#include "generator/model/decimal_text.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/shell/objects_commands.h"
#include "generator/shell/settings_paths.h"
#include "generator/tracing/polygon_fill.h"

#include <algorithm>
#include <limits>

namespace varnock {

namespace {

// Boxes the original held in 16-bit or 8-bit variables: the value is held to that range.
int clampedInteger(const std::string& box, int low, int high) {
    // The leading integer of the text is clamped, so "99999" held to [-32768, 32767] gives 32767.
    return std::clamp(leadingInteger(box), low, high);
}

// An unchecked box gives 0 whatever it holds: reduceVtp false with "4" in the box gives 0.
int reduction(bool checked, const std::string& box) { return checked ? clampedInteger(box, 0, 255) : 0; }

int memorySetting(const std::string& box) {
    // Negative values become 0 and the top is INT_MAX - 1, the same bound the settings file
    // accepts for the memory box on load; "250000" gives 250000.
    const double v = R(decimalOr0(box));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

} // namespace

ReadInParameters readInParameters(const ProjectSettings& s) {
    const MainPanel& m = s.main;
    ReadInParameters p;
    p.trace.lwmReduction = reduction(m.reduceLwm, m.reduceLwmFactor);
    p.trace.vtpReduction = reduction(m.reduceVtp, m.reduceVtpFactor);
    p.trace.lwmSearchRadius = leadingInteger(m.searchRadiusLwm);
    p.trace.vtpSearchRadius = leadingInteger(m.searchRadiusVtp);
    p.trace.lwmOnly = m.lwmOnly;
    p.trace.islands = m.islands;
    p.trace.bmpElev = m.bmpElev;
    // The order is left, right, top, bottom, each held to the signed 16-bit range.
    p.box = {clampedInteger(m.readInLeft, -32768, 32767), clampedInteger(m.readInRight, -32768, 32767),
             clampedInteger(m.readInTop, -32768, 32767), clampedInteger(m.readInBottom, -32768, 32767)};
    p.memory = memorySetting(s.tools.memory);
    p.frame = positionFrame(m);
    const ElevationBitmapPanel& e = s.elevation;
    // The scale box is divided by 255, so "510" gives 2.
    p.elevationFrame = {decimalOr0(e.centreLatitude), decimalOr0(e.centreLongitude), decimalOr0(e.sizeX),
                        decimalOr0(e.sizeY), decimalOr0(e.scale) / 255};
    p.autoFixPixels = m.autoFixPixels;
    p.autoFill = m.autoFill;
    p.autoCull = m.autoCull;
    p.objectCulling = s.objects.cull;
    p.noVtpColour = s.editor.noVtpColour;
    // Only the exact text "water" counts; any other text leaves the top-left pixel as land.
    p.topLeftWater = s.editor.topLeftPixel == "water";

    // Surrounding spaces are trimmed, so " lakes " becomes "lakes".
    const std::string project = trimmedProjectName(m.projectName);
    // Paths are built with backslashes as the program shows them, and openablePath turns them into
    // paths of this machine: "/tmp/work" gives /tmp/work/bitmaps/lakes.bmp.
    const std::string bitmaps = m.workingFolder + "\\bitmaps\\";
    p.bitmap = openablePath(bitmaps + project + ".bmp");
    const std::string elevation = bitmaps + project + "_elev.bmp";
    const std::string terrain =
        m.workingFolder + "\\terrain\\" + trimmedProjectName(s.terrain.projectName) + "\\terrain.bmp";
    // Each elevation file is kept both as an openable path and as the text shown to the user.
    p.elevationFiles = {openablePath(elevation), elevation, openablePath(terrain), terrain};
    return p;
}

ReadInResult readData(GeneratorState& state, ReadInWorkspace& workspace, Reporter& reporter, Clock& clock,
                      RandomSource& random) {
    const ReadInParameters p = readInParameters(state.settings);
    const ReadInResult r =
        readIn(p, state.store, state.lineTypes, workspace, readInStagesWithCulling(state, p.autoCull), reporter, clock,
               random);
    // The bare message leaves a newcomer guessing which folder was searched.
    if (r.outcome == ReadInOutcome::FileNotFound)
        reporter.status("File not found! " + describedPath(state.settings.main.workingFolder + "\\bitmaps\\" +
                                                          trimmedProjectName(state.settings.main.projectName) +
                                                          ".bmp"));
    // When the size is unknown, as for a missing file, the IMAGE SIZE boxes keep their earlier
    // values.
    if (r.sizeKnown) {
        state.settings.main.imageWidth = formatNumberTrimmed(r.width);
        state.settings.main.imageHeight = formatNumberTrimmed(r.height);
    }
    return r;
}

bool fillData(GeneratorState& state, const ReadInWorkspace& workspace, Reporter& reporter) {
    const FillSides sides{workspace.waterSides, workspace.frame};
    return polygonFill(state.store, state.lineTypes, workspace.current, reporter, &sides);
}

} // namespace varnock

namespace varnock {

void addReadInOperations(std::map<std::string, BatchOperation>& operations) {
    operations["read"] = [](GeneratorState& state, Reporter& reporter) {
        // The operation reports only whether the read succeeded; the read's counts and status go
        // through the reporter.
        return readData(state, state.workspace, reporter, *state.clock, *state.random).succeeded();
    };
    operations["fill"] = [](GeneratorState& state, Reporter& reporter) {
        return fillData(state, state.workspace, reporter);
    };
}

} // namespace varnock
