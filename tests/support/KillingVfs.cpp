/*
 * Puts a thin file layer in front of SQLite's default one. Install fills the two tables and
 * registers the layer; from then on Open pairs each of our file records with one of the real
 * layer, and the file methods forward to it through Real. Write, Truncate and Sync first pass
 * Point, which raises the count shared by all files and kills the process when it reaches the
 * number set by Arm.
 */
#include "KillingVfs.h"

#include <signal.h>
#include <sqlite3.h>

namespace {

// Null until Install has run, which is also how Install recognises a second call.
sqlite3_vfs* real_vfs = nullptr;
// SQLite keeps the address of a registered layer and does not copy it, so this needs static
// lifetime.
sqlite3_vfs layer{};
sqlite3_io_methods methods{};
int points = 0;
// Point compares after counting, so the count is at least 1 there and 0 matches nothing.
int kill_at = 0;

// Our file record comes first; the real layer's record follows it in the same block.
struct LayerFile {
    // Must stay the first member: SQLite passes a pointer to it, and Real casts that back to
    // LayerFile.
    sqlite3_file base;
    sqlite3_file* real;
};

// Called before the operation is forwarded: with kill_at 3, two operations have gone through and
// the third does not reach the real file.
void Point() {
    ++points;
    if (points == kill_at) raise(SIGKILL);
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<LayerFile*>(file)->real;
}

// Nothing to free here, since SQLite owns the block holding both records.
int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Point();
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Point();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Point();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int remove) {
    return Real(f)->pMethods->xShmUnmap(Real(f), remove);
}
// No memory-mapped reads: every page goes through Read, and writes never bypass the count.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer tells SQLite that no mapping is available, and it falls back to
    // xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    auto* ours = reinterpret_cast<LayerFile*>(file);
    // The first byte after our record, inside the space Install asks for through szOsFile.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    // The real layer gets its own sqlite3_vfs, not ours, as it may rely on its private data.
    const int rc = real_vfs->xOpen(real_vfs, name, ours->real, flags, out_flags);
    // SQLite calls xClose only on a file whose methods are set.
    ours->base.pMethods = ours->real->pMethods ? &methods : nullptr;
    return rc;
}

}  // namespace

void KillingVfs::Install() {
    // On a second pass the default layer would be ours, and forwarding to it would call itself
    // without end.
    if (real_vfs) return;
    real_vfs = sqlite3_vfs_find(nullptr);
    // Version 3 of the method table is the one that includes Fetch and Unfetch; the order follows
    // the struct.
    methods = {3,
               Close,
               Read,
               Write,
               Truncate,
               Sync,
               FileSize,
               Lock,
               Unlock,
               CheckReservedLock,
               FileControl,
               SectorSize,
               DeviceCharacteristics,
               ShmMap,
               ShmLock,
               ShmBarrier,
               ShmUnmap,
               Fetch,
               Unfetch};
    // Whatever is not replaced below, such as deleting files or reading the time, stays with the
    // default layer and is not counted.
    layer = *real_vfs;
    layer.zName = "killing";
    // SQLite allocates this many bytes per file, enough for our record and the real one behind it.
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + real_vfs->szOsFile;
    layer.xOpen = Open;
    sqlite3_vfs_register(&layer, 1);
}

void KillingVfs::Arm(int at) {
    points = 0;
    kill_at = at;
}

int KillingVfs::Points() {
    return points;
}
