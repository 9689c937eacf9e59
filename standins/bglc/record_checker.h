#pragma once

#include "standins/bglc/macro_table.h"

#include <string>

namespace bglc {

// The reader finds its way through a cell block only by the counts and flags in the records: a
// polygon announcing five points but followed by four shifts every later byte of the block. The
// checker follows the macros as the reader will walk their bytes and refuses a source whose
// counts, version or record order would make the reader see something else than was written.
//
// Each call returns an empty text when the macro fits where it stands, else the error message.
class RecordChecker {
public:
    RecordChecker() = default;

    // A macro that is not a cell record (headers, index, textures): every record must be whole.
    std::string other(Macro m);

    std::string lwmFileHeader(int version);
    std::string lwmFill(Macro m, int cls);
    std::string lwmHeight();
    std::string lwmGroup(Macro m, int polygons);
    std::string lwmPolygon(Macro m, int points);
    std::string lwmPoint(Macro m);

    std::string vtpDataArea(int layers);
    std::string vtpLayer();
    std::string vtpTextureCount(int textures);
    std::string vtpTextureId();
    std::string vtpPolyCount(int count, bool extended);
    std::string vtpPolyCountEx(int e);
    std::string vtpMethod1(int points);
    std::string vtpMethod1Ex(int e);
    std::string vtpMethod2(int items, bool line);
    std::string vtpMethod2Ex(int e);
    std::string vtpPointXYUV();
    std::string vtpPointXY2();
    std::string vtpWidePoint(int children, bool width);
    std::string vtpChildPoint(bool width);
    std::string vtpWidth();

    // Forgets the open record after an error, keeping the declared version.
    void recover() { *this = RecordChecker{lwmVersion_}; }

    // At the end of the source: nothing may be left open.
    std::string finish();

private:
    explicit RecordChecker(int lwmVersion) : lwmVersion_(lwmVersion) {}

    enum class Expect {
        Any, Height, TextureCount, TextureId, PolyCount, PolyCountEx, Method1Ex, Method2Ex, Width
    };
    enum class Items { Points1, Points2, Line };

    std::string expectFirst(Macro m) const;
    std::string openRecord() const;
    bool idle() const;

    int lwmVersion_ = 0;
    Expect expect_ = Expect::Any;
    int lwmPolygonsLeft_ = 0;
    int lwmPointsLeft_ = 0;
    int vtpLayersLeft_ = 0;
    int vtpTexturesLeft_ = 0;
    int vtpPolygonsLeft_ = 0;
    int vtpItemsLeft_ = 0;
    int vtpChildrenLeft_ = 0;
    Items vtpItems_ = Items::Points1;
};

} // namespace bglc
