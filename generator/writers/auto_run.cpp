/*
 * Runs the AUTO RUN steps through the caller's callbacks, timing the chain on the clock and
 * reporting the elapsed seconds only when every step succeeded.
 */
#include "generator/writers/auto_run.h"

#include "generator/model/number_format.h"

namespace varnock {

bool autoRun(const AutoRunSteps& steps, Clock& clock, Reporter& reporter) {
    // Single precision, as the timer of read-in.
    const float started = static_cast<float>(clock.secondsSinceMidnight());
    if (!steps.readIn())
        return false;
    if (steps.redrawMap)
        steps.redrawMap();
    if (!steps.writeLwm() || !steps.writeVtp())
        return false;
    const float elapsed = static_cast<float>(clock.secondsSinceMidnight()) - started;
    // For example, clock readings of 100.25 and then 103.6789 give an elapsed time of about
    // 3.4289; 100 times that is cut to 342, which over 100 shows as 3.42.
    reporter.status("Finished reading data and writing ASM files...." +
                    formatNumber(Int(100.0 * elapsed) / 100) + " seconds");
    return true;
}

} // namespace varnock
