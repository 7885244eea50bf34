#pragma once

// A SQLite file layer over the default one that counts the points where a write can stop half done
// (every write, sync and truncate of every file, the write-ahead log included) and, once armed, kills
// the process with SIGKILL just before point kill_at. A test runs a save in a child process once per
// point and so stops it at each of them, not at random times.
class KillingVfs {
public:
    KillingVfs() = delete;

    // Registers the layer as the default for connections opened from now on; counting starts at Arm.
    static void Install();
    // Counts from 0 again; kill_at 0 only counts.
    static void Arm(int kill_at);
    static int Points();
};
