// Start-up of every design program: the installation folder, the job name,
// the run and the closing box.
#pragma once

// Program entry: finds the installation folder and the job, calls the
// program's run driver and shows the closing message.  Returns the exit code.
int design_main(int argc, char** argv, void (*design_run)());
// Closing message text for a program type and calculation mode.
const char* design_closing_text(long program_type, long calc_mode);
