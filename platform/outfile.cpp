// Output files renamed into place when complete.
#include "platform/outfile.h"

#include "platform/plat.h"

bool outfile_open(OutFile* o, const std::string& path) {
    o->file = nullptr;
    o->path = path;
    o->temp_path = path + ".tmp";
    if (plat_file_read_only(path.c_str()) || plat_is_folder(path.c_str())) return false;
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
    o->file = nullptr;
    bool ok = plat_fclose_written(f) == 0;
    // The output may have turned read-only while it was written.
    if (ok && plat_file_read_only(o->path.c_str())) ok = false;
    if (ok && plat_rename(o->temp_path.c_str(), o->path.c_str()) != 0) ok = false;
    if (!ok) plat_remove(o->temp_path.c_str());
    plat_temp_unregister(o->temp_path.c_str());
    return ok;
}

void outfile_discard(OutFile* o) {
    if (o->file) {
        std::fclose(o->file);
        o->file = nullptr;
        plat_remove(o->temp_path.c_str());
        plat_temp_unregister(o->temp_path.c_str());
    }
}
