#pragma once

namespace tarnbrook {

// How long a call waits for the simulator: each message up to sendTimeoutMs, sent up to `tries`
// times with pauseMs between. The links use the defaults; tests shorten them to meet a silent
// peer quickly.
struct LinkTiming {
    int sendTimeoutMs = 2000;
    int tries = 5;
    int pauseMs = 100;
};

} // namespace tarnbrook
