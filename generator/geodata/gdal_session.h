#pragma once

#include <string>

namespace varnock {

// GDAL's drivers registered once per process, and its error messages kept rather than printed:
// while a GdalErrors lives, GDAL's complaints are collected for the one message the user sees.
void registerGdalDrivers();

class GdalErrors {
public:
    GdalErrors();
    ~GdalErrors();
    GdalErrors(const GdalErrors&) = delete;
    GdalErrors& operator=(const GdalErrors&) = delete;

    // GDAL's last complaint, or `fallback` when it said nothing.
    std::string last(const std::string& fallback) const;
};

} // namespace varnock
