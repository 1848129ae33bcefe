// Output files renamed into place when complete.
#include "platform/outfile.h"

#include "platform/plat.h"

#include <vector>

namespace {

// Takes an output from outfile_open through outfile_commit to outfile_rename_into_place, which
// renames at once or, while g_deferred is set, queues the pair in g_pending. outfile_finish_run
// later empties that queue, and outfile_read_name looks in it meanwhile. Each temporary name stays
// registered from opening until it is renamed or removed.
struct PendingRename {
    std::string temp_path, path;
};
bool g_deferred = false;
std::vector<PendingRename> g_pending;

bool same_file(const std::string& a, const std::string& b) {
    return plat_same_file_name(a.c_str(), b.c_str());
}

bool rename_now(const std::string& temp, const std::string& path) {
    // Tested again here because the output may have changed since outfile_open, and a POSIX rename
    // would replace a read-only file.
    bool ok = !plat_file_read_only(path.c_str()) && !plat_is_folder(path.c_str()) &&
              plat_rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) plat_remove(temp.c_str());
    // Unregistered last, so a signal arriving before the rename still removes the temporary file.
    plat_temp_unregister(temp.c_str());
    return ok;
}

}  // namespace

bool outfile_rename_into_place(const std::string& temp_path, const std::string& path) {
    if (!g_deferred) return rename_now(temp_path, path);
    for (PendingRename& p : g_pending)
        if (same_file(p.path, path)) {
            // Written again in the same run: the later file stands.
            if (!same_file(p.temp_path, temp_path)) {
                plat_remove(p.temp_path.c_str());
                plat_temp_unregister(p.temp_path.c_str());
                p.temp_path = temp_path;
            }
            return true;
        }
    // A queued entry keeps its registration slot, so with PLAT_MAX_TEMPS at 8, a ninth distinct
    // temporary name fails to open.
    g_pending.push_back(PendingRename{temp_path, path});
    return true;
}

void outfile_defer_renames() { g_deferred = true; }

std::string outfile_read_name(const std::string& path) {
    for (const PendingRename& p : g_pending)
        if (same_file(p.path, path)) return p.temp_path;
    return path;
}

bool outfile_finish_run(std::string* failed) {
    g_deferred = false;
    bool ok = true;
    for (const PendingRename& p : g_pending) {
        // With three queued and the second failing, the first stays renamed and the third is
        // dropped.
        if (!ok) {
            plat_remove(p.temp_path.c_str());
            plat_temp_unregister(p.temp_path.c_str());
            continue;
        }
        if (!rename_now(p.temp_path, p.path)) {
            ok = false;
            if (failed) *failed = p.path;
        }
    }
    g_pending.clear();
    return ok;
}

bool outfile_open(OutFile* o, const std::string& path) {
    o->file = nullptr;
    o->path = path;
    o->temp_path = path + ".tmp";
    if (plat_file_read_only(path.c_str()) || plat_is_folder(path.c_str())) return false;
    // Registered before the file exists, so no exit can leave it behind.
    if (!plat_temp_register(o->temp_path.c_str())) return false;
    o->file = plat_fopen(o->temp_path.c_str(), "w");
    if (!o->file) {
        plat_temp_unregister(o->temp_path.c_str());
        return false;
    }
    return true;
}

bool outfile_commit(OutFile* o) {
    FILE* f = o->file;
    // Cleared first, so a later outfile_discard does nothing, even after a failed commit.
    o->file = nullptr;
    if (plat_fclose_written(f) != 0) {
        plat_remove(o->temp_path.c_str());
        plat_temp_unregister(o->temp_path.c_str());
        return false;
    }
    return outfile_rename_into_place(o->temp_path, o->path);
}

void outfile_discard(OutFile* o) {
    if (o->file) {
        std::fclose(o->file);
        o->file = nullptr;
        plat_remove(o->temp_path.c_str());
        plat_temp_unregister(o->temp_path.c_str());
    }
}
