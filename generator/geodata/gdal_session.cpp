/*
 * Registers GDAL's drivers once per process. While a GdalErrors lives, GDAL's messages stay off
 * the console so that last() can pass one on.
 */
#include "generator/geodata/gdal_session.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace varnock {

void registerGdalDrivers() {
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

GdalErrors::GdalErrors() {
    CPLPushErrorHandler(CPLQuietErrorHandler);
    // Drops older messages.
    CPLErrorReset();
}

GdalErrors::~GdalErrors() { CPLPopErrorHandler(); }

std::string GdalErrors::last(const std::string& fallback) const {
    const char* message = CPLGetLastErrorMsg();
    return message && *message ? std::string(message) : fallback;
}

} // namespace varnock
