/*
 * Turns the project's panel settings into map save, map load and data import calls, and registers
 * them as batch operations. importCommand builds a request from the Tools panel with importRequest
 * and hands it to runImport. runImport sends files that isVectorDataSet rejects to importData and
 * everything else to importVector, together with the current mapping file and a fallback area.
 * importCommand then writes the result back, into the editor bitmap for LOAD and MERGE or into the
 * Tools panel's centre and size for SET BOUNDS. setMappingCommand keeps only a mapping name, and
 * each later vector import reads the file again under that name; save and load share the base path
 * from mapBase.
 */
#include "generator/shell/map_commands.h"

#include "generator/geodata/mapping_rules.h"
#include "generator/geodata/vector_import.h"
#include "generator/mapfiles/map_load.h"
#include "generator/mapfiles/map_save.h"
#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/imported_bitmap.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/settings_paths.h"

namespace varnock {

namespace {

// True when the second character is a colon or the first is a slash or backslash. For example
// "d:\\data\\a.dat" and "\\a.dat" are used as given, while "a.dat" is put under the working
// folder.
bool hasDriveOrRoot(const std::string& name) {
    return (name.size() >= 2 && name[1] == ':') || (!name.empty() && (name[0] == '\\' || name[0] == '/'));
}

// The map store's size that loading works within comes from the read-in parameters, not straight
// from a box.
int memoryOf(const ProjectSettings& settings) { return readInParameters(settings).memory; }

std::filesystem::path inWorkingFolder(const ProjectSettings& settings, const std::string& name) {
    // Example: working folder "c:\\varnock" and name "5688.dat" give
    // openablePath("c:\\varnock\\5688.dat").
    return openablePath(hasDriveOrRoot(name) ? name : settings.main.workingFolder + "\\" + name);
}

} // namespace

std::filesystem::path mapBase(const MainPanel& main) {
    return openablePath(main.workingFolder + "\\bitmaps\\maps\\" + trimmedProjectName(main.projectName));
}

ImportRequest importRequest(const ProjectSettings& settings, ImportMode mode) {
    const ToolsPanel& t = settings.tools;
    const std::string& folder = settings.main.workingFolder;
    ImportRequest r;
    r.mode = mode;
    r.file = inWorkingFolder(settings, t.dataFile);
    r.blankTemplate = openablePath(folder + "\\bitmaps\\blank.bmp");
    // Boxes that hold no number give 0 here. For vector data sets a width or height of 0 or less
    // makes runImport take the Main panel's frame instead.
    r.area.centreLatitude = decimalOr0(t.centreLatitude);
    r.area.centreLongitude = decimalOr0(t.centreLongitude);
    r.area.sizeX = decimalOr0(t.sizeX);
    r.area.sizeY = decimalOr0(t.sizeY);
    r.area.width = leadingInteger(t.outputBitmapWidth);
    r.area.height = leadingInteger(t.outputBitmapHeight);
    r.loadAll = t.loadAll;
    // P1 to P6 fill parameters 0 to 5 and P7 to P12 fill 6 to 11; P7, for example, lands in
    // parameters[6].
    for (std::size_t k = 0; k < 6; ++k) {
        r.parameters[k] = t.firstParameters[k];
        r.parameters[k + 6] = t.secondParameters[k];
    }
    return r;
}

namespace {

// The import outcomes after which there is a bitmap to go on with; lost data is a warning.
bool imported(ImportOutcome outcome) {
    return outcome == ImportOutcome::Completed || outcome == ImportOutcome::DataLost;
}

PostProcessingOptions postProcessing(const MainPanel& main) { return {main.autoCull, main.autoFill}; }

} // namespace

bool saveMapCommand(GeneratorState& s, Reporter& r) {
    return saveMap(s.store, mapBase(s.settings.main), r);
}

bool loadMapCommand(GeneratorState& s, bool quick, Reporter& r) {
    // The water and land worked out at the last read-in belong to that read-in's points, not to
    // the map's: FILL goes back to the outlines alone.
    s.workspace.waterSides = WaterSides{};
    // Quick load takes only the base path, the memory and the store. The full load also takes the
    // line types, the current workspace and the AUTO CULL / AUTO FILL options.
    if (quick)
        return quickLoadMap(mapBase(s.settings.main), memoryOf(s.settings), s.store, r, *s.clock).succeeded();
    return loadMap(mapBase(s.settings.main), memoryOf(s.settings), s.store, s.lineTypes, s.workspace.current,
                   postProcessing(s.settings.main), r, *s.clock)
        .succeeded();
}

namespace {

// The four old formats have their own readers; every other file is a data set for GDAL.
ImportResult runImport(const GeneratorState& s, const ImportRequest& request, EditorImage& image, Reporter& r,
                       const ImportProgress& progress) {
    if (!isVectorDataSet(request.file))
        return importData(request, image, r);
    VectorImportRequest vector;
    vector.mode = request.mode;
    vector.file = request.file;
    vector.blankTemplate = request.blankTemplate;
    vector.area = request.area;
    // With no O/P BITMAP SIZE the data is drawn as the project bitmap that read-in will take:
    // the Main panel's frame and IMAGE SIZE.
    if (request.area.width <= 0 || request.area.height <= 0) {
        const MainPanel& m = s.settings.main;
        vector.area = {decimalOr0(m.centreLatitude), decimalOr0(m.centreLongitude), decimalOr0(m.sizeX),
                       decimalOr0(m.sizeY),           leadingInteger(m.imageWidth), leadingInteger(m.imageHeight)};
    }
    // The mapping name is resolved against the working folder and read anew on every import. With
    // no name set, vector.mapping keeps its default.
    if (!s.importMapping.empty())
        vector.mapping = inWorkingFolder(s.settings, s.importMapping);
    // The line types' default indexes go with every vector import, whether a mapping is set or
    // not.
    vector.defaults = defaultIndexes(s.lineTypes);
    vector.progress = progress;
    return importVector(vector, image, r);
}

} // namespace

bool importCommand(GeneratorState& s, ImportMode mode, Reporter& r, const ImportProgress& progress) {
    const ImportRequest request = importRequest(s.settings, mode);
    EditorImage image = editorImageOf(s.editor.bitmap);
    const ImportResult result = runImport(s, request, image, r, progress);
    // SET BOUNDS never touches the editor bitmap. The four Tools boxes are overwritten only when
    // the import reports bounds, yet the result still follows the outcome alone.
    if (mode == ImportMode::SetBounds) {
        if (result.bounds) {
            ToolsPanel& t = s.settings.tools;
            t.centreLatitude = formatNumberTrimmed(result.bounds->centreLatitude);
            t.centreLongitude = formatNumberTrimmed(result.bounds->centreLongitude);
            t.sizeX = formatNumberTrimmed(result.bounds->sizeX);
            t.sizeY = formatNumberTrimmed(result.bounds->sizeY);
        }
        return imported(result.outcome);
    }
    // A missing blank template still puts the drawn image into the editor bitmap, with the second
    // argument false. The command then returns false, because imported() does not count
    // TemplateMissing.
    const bool drawn = imported(result.outcome) || result.outcome == ImportOutcome::TemplateMissing;
    if (drawn)
        s.editor.bitmap = editorBitmapOf(image, result.outcome != ImportOutcome::TemplateMissing,
                                         mode == ImportMode::Merge, s.editor.bitmap);
    return imported(result.outcome);
}

std::vector<std::string> setMappingCommand(GeneratorState& s, const std::string& name, Reporter& r) {
    // An empty name and "none" both clear the mapping and succeed without reading any file.
    if (name.empty() || name == "none") {
        s.importMapping.clear();
        r.status(" Mapping: line type defaults.");
        return {};
    }
    const MappingParse parse = readMappingFile(inWorkingFolder(s.settings, name));
    // Any fault refuses the whole file. Every fault becomes a diagnostic, the first one also
    // becomes the status line, and importMapping keeps its earlier value.
    if (!parse.errors.empty()) {
        for (const std::string& fault : parse.errors)
            r.diagnostic(fault);
        r.status(parse.errors.front());
        return parse.errors;
    }
    // Only the name is stored, not the parsed rules.
    s.importMapping = name;
    r.status(" Mapping file: " + name);
    return {};
}

namespace {

// The import OPs name their file on the command line; it goes into the import file box first.
BatchOperationWithArgument importOperation(ImportMode mode) {
    // The lambda captures mode by value. It writes the file into the Tools import box, so the name
    // is still there after the operation.
    return [mode](GeneratorState& s, Reporter& r, const std::string& file) {
        s.settings.tools.dataFile = file;
        return importCommand(s, mode, r);
    };
}

} // namespace

void addMapOperations(BatchOperations& operations) {
    // Plain operations take no argument, and their bool result is the operation's success.
    operations.plain["save-map"] = [](GeneratorState& s, Reporter& r) { return saveMapCommand(s, r); };
    operations.plain["quick-load-map"] = [](GeneratorState& s, Reporter& r) { return loadMapCommand(s, true, r); };
    operations.plain["load-map"] = [](GeneratorState& s, Reporter& r) { return loadMapCommand(s, false, r); };
    operations.withArgument["import"] = importOperation(ImportMode::Load);
    operations.withArgument["merge"] = importOperation(ImportMode::Merge);
    operations.withArgument["set-bounds"] = importOperation(ImportMode::SetBounds);
    // The rules for the vector imports after it; "none" goes back to the line types' defaults.
    operations.withArgument["mapping"] = [](GeneratorState& s, Reporter& r, const std::string& file) {
        // The batch operation succeeds only when the mapping file gave no faults.
        return setMappingCommand(s, file, r).empty();
    };
}

} // namespace varnock
