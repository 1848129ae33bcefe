// Design program start-up: installation folder, job name, run, closing box.
#include "design/common/design_main.h"

#include <cstdio>
#include <string>

#include "design/common/design.h"
#include "design/common/run_state.h"
#include "platform/fmt.h"
#include "platform/outfile.h"
#include "platform/plat.h"

namespace {
std::string g_msg;
}  // namespace

// Any mode other than 1 gets the optimisation wording. Types 71, 72, 21, 31 and 32 share the
// general optimisation text of the default case.
const char* design_closing_text(long program_type, long calc_mode) {
    bool check = calc_mode == 1;
    switch (program_type) {
    case 1: return check ? "台阶直柱基础设计计算完成!" : "台阶直柱基础计算完成（优化）!";
    case 2: return check ? "板式直柱基础设计计算完成!" : "板式直柱基础计算完成（优化）!";
    case 3: return check ? "板式斜柱基础设计计算完成!" : "板式斜柱基础计算完成（优化）!";
    case 4: return check ? "全掏挖基础设计计算完成!" : "全掏挖基础设计计算完成（优化）!";
    case 5: return check ? "半掏挖直柱基础设计计算完成!" : "半掏挖直柱基础计算完成（优化）!";
    case 6: return check ? "半掏挖斜柱基础设计计算完成!" : "半掏挖斜柱基础计算完成（优化）!";
    case 7: return check ? "岩石嵌固基础设计计算完成!" : "岩石嵌固基础计算完成（优化）!";
    case 71: return check ? "岩石嵌固高柱基础设计计算完成!" : "基础设计计算完成（优化）!";
    case 72: return check ? "岩石直锚基础设计计算完成!" : "基础设计计算完成（优化）!";
    case 21: return check ? "板式直柱(下沉)基础设计计算完成!" : "基础设计计算完成（优化）!";
    case 31: return check ? "板式斜柱(下沉)基础设计计算完成!" : "基础设计计算完成（优化）!";
    case 32: return check ? "板式斜柱(地拴)基础设计计算完成!" : "基础设计计算完成（优化）!";
    default: return check ? "基础设计计算完成!" : "基础设计计算完成（优化）!";
    }
}

// Finds the installation folder first, because the fallback job name file lies beneath it, then
// settles the job name, runs design_run and shows the closing box. Failures on the way end in
// plat_fatal, so a return of 0 means the whole run went through.
int design_main(int argc, char** argv, void (*design_run)()) {
    fmt_set_refusal_caption(DESIGN_CAPTION);
    design_reset();
    FILE* f = plat_fopen("c:\\Vekmar\\ZuliPath.txt", "r");
    if (!f) plat_fatal("不能打开c:\\Vekmar\\ZuliPath.txt文件!", DESIGN_CAPTION_START);
    // The first line names the installation folder; only its line end is
    // dropped, so a last line without one keeps its final backslash.
    char line[DESIGN_NAME_SIZE + 2];
    bool eol = false;
    bool got = plat_read_line(f, line, sizeof line, &eol);
    if (got && !eol && !feof(f)) {
        // The line did not fit: look whether only its line end was left.
        int c = fgetc(f);
        // The line end may be CR LF, so a CR is skipped before looking for the LF. Anything else
        // left over means the name was cut, and it is rejected rather than used short. A line that
        // just filled the buffer passes here but still has to fit install_dir, which takes 99
        // characters.
        if (c == '\r') c = fgetc(f);
        if (c != '\n' && c != EOF) {
            fclose(f);
            design_name_too_long("安装目录名", line, DESIGN_CAPTION_START);
        }
    }
    fclose(f);
    // An empty path file names no installation folder.
    if (!got) plat_fatal("c:\\Vekmar\\ZuliPath.txt文件中没有安装目录!", DESIGN_CAPTION_START);
    if (!plat_copy_fit(g_ctx.install_dir, sizeof g_ctx.install_dir, line))
        design_name_too_long("安装目录名", line, DESIGN_CAPTION_START);

    std::string cmd = plat_join_args(argc, argv);
    // A joined command line of one character or none counts as no job name, and the name is then
    // read from T_Name.txt.
    if (cmd.size() > 1) {
        if (!plat_copy_fit(g_ctx.job_name, sizeof g_ctx.job_name, cmd.c_str()))
            design_name_too_long("作业名", cmd.c_str(), DESIGN_CAPTION_START);
    } else {
        // No separator is inserted, so the folder must end with its backslash: "d:\tf\" gives
        // "d:\tf\program\T_Name.txt".
        std::string p = std::string(g_ctx.install_dir) + "program\\T_Name.txt";
        if (!plat_copy_fit(g_ctx.out_path, sizeof g_ctx.out_path, p.c_str()))
            design_name_too_long("文件名", p.c_str(), DESIGN_CAPTION_START);
        FILE* t = plat_fopen(g_ctx.out_path, "r");
        if (!t) plat_fatal("不能打开T_Name.txt文件!", DESIGN_CAPTION_START);
        char word[512];
        word[0] = 0;
        // Reads the first blank-delimited word only, so a name containing a space is cut there.
        // The width 511 leaves room for the terminator, and an empty file gives an empty name.
        if (fscanf(t, "%511s", word) != 1) word[0] = 0;
        fclose(t);
        if (!plat_copy_fit(g_ctx.job_name, sizeof g_ctx.job_name, word))
            design_name_too_long("作业名", word, DESIGN_CAPTION_START);
    }
    // "a.dat" passes, while ".dat" fails because the name must be longer than four characters. An
    // empty name skips this test.
    if (g_ctx.job_name[0] && !design_job_name_has_ext(g_ctx.job_name)) {
        g_msg = fmt_string("作业名%s没有4个字符的扩展名(如.dat)!", g_ctx.job_name);
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION_START);
    }

    // The drawing data file replaces the previous one once the whole run
    // has gone well.
    outfile_defer_renames();
    design_run();
    std::string failed;
    // The postponed renames happen here, so a failure ends the run before the closing box can
    // report success.
    if (!outfile_finish_run(&failed)) {
        g_msg = fmt_string("不能创建绘图数据文件(%s)!", failed.c_str());
        plat_fatal(g_msg.c_str(), DESIGN_CAPTION);
    }

    // The mode is read only after design_run, since the job header is part of the state the run
    // works on.
    plat_message_box(design_closing_text(g_ctx.program_type, g_job.header.calc_mode),
                     g_ctx.job_name, PLAT_MB_OK | PLAT_MB_ICONINFORMATION | PLAT_MB_TASKMODAL);
    return 0;
}
