// ASCII DXF writer: the HEADER section with the drawing limits, the TABLES
// section (three line types, three layers, one text style) and the entity
// writers.  Entities carry only their layer; the layer carries colour and
// line type:
//
//     layer "0"  CONTINUOUS  outlines, bars, texts, dimensions, polylines
//     layer "1"  CENTER      centre lines
//     layer "2"  DASHED      hidden lines and circles
//
// Calling order in every drawing driver: dxf_open, dxf_write_header,
// dxf_write_tables, dxf_begin_entities, entity writers, dxf_end_section,
// dxf_close.  Coordinates and sizes are sheet units (millimetres of paper),
// angles degrees.  Every real number is written "%f" with engineers'
// rounding; a number that is not finite is refused (message, exit code 1).
//
// The drawing is written to <job>.dxf.tmp beside <job>.dxf and renamed over
// <job>.dxf by dxf_close once complete, so a run that ends with an error
// leaves the previous drawing untouched and no partial one.
#pragma once
#include <cstdio>
#include <string>

struct DxfOutput {
    FILE* file;             // the drawing being written (the temporary file)
    long color_layer0;      // group 62 of layer "0": first value of D_Color.txt
    long color_layer2;      // layer "2": second value
    long color_layer1;      // layer "1": third value
    std::string path;       // <job>.dxf, as a Windows path (GBK)
    std::string temp_path;  // path + ".tmp"
};
extern DxfOutput g_dxf;

// ---- File and section writers --------------------------------------------

// Reads the layer colours (dxf_read_layer_colors) and opens the drawing for
// g_drawing_paths.job_path with its last 3 characters replaced by "dxf".  A
// job path too short for that, or a file that cannot be created, ends the
// program with a message.
void dxf_open();

// Opens the drawing at an explicit path (Windows or host path): the part of
// dxf_open after the colours and the name.
void dxf_open_path(const std::string& dxf_path);

// The DXF name for a job path: the path minus its last 3 characters +
// "dxf".  Returns false when the path has 3 characters or fewer or when
// the cut would split a double-byte character.
bool dxf_name_for_job(const std::string& job_path, std::string* dxf_path);

// Reads install_dir + "program\D_Color.txt" ("%ld %ld %ld": layers 0, 2, 1;
// missing values keep 0).
void dxf_read_layer_colors();

void dxf_write_header(double xmin, double ymin, double xmax, double ymax);
void dxf_write_tables();
void dxf_begin_entities();  // "  0" "SECTION" "  2" "ENTITIES"
void dxf_end_section();     // "0" "ENDSEC"
void dxf_begin_section();   // "0" "SECTION"
// "  0" "EOF", closes the file (write errors end the program) and renames
// it over the drawing.
void dxf_close();

// ---- Entity writers (layer "0" unless the name says otherwise) ------------

void dxf_line(double x1, double y1, double x2, double y2);
void dxf_line_layer(double x1, double y1, double x2, double y2, int layer);
void dxf_line_center(double x1, double y1, double x2, double y2);   // layer "1"
void dxf_line_dashed(double x1, double y1, double x2, double y2);   // layer "2"
void dxf_circle(double cx, double cy, double r);
void dxf_circle_dashed(double cx, double cy, double r);             // layer "2"
void dxf_arc(int layer, double cx, double cy, double r, double start_angle, double end_angle);

// Two-vertex polylines.
void dxf_wide_line(double x1, double y1, double x2, double y2, double w);
void dxf_wide_line2(double x1, double y1, double x2, double y2, double w);
void dxf_tapered_line(double x1, double y1, double x2, double y2, double w1, double w2);
// Closed ring of the given diameters; inner 0 gives a filled dot.
void dxf_donut(double cx, double cy, double inner_dia, double outer_dia);
void dxf_donut_layer1(double cx, double cy, double inner_dia, double outer_dia);
void dxf_half_arc_ccw(double x1, double y1, double x2, double y2, double w1, double w2);
void dxf_half_arc_cw(double x1, double y1, double x2, double y2, double w1, double w2);
void dxf_quarter_arc_cw(double x1, double y1, double x2, double y2, double w);
void dxf_quarter_arc_ccw(double x1, double y1, double x2, double y2, double w);

// Texts (GBK, written byte for byte).  h height, a rotation (degrees), n the
// character count that places aligned texts, wf width factor.
void dxf_text(double x, double y, double h, double a, const char* text);
void dxf_text_width(double x, double y, double h, double a, const char* text, double wf);
// Notes-block text: the string carries its own line end (one is added when
// it does not); the rotation is written as whole degrees.
void dxf_text_raw(double x, double y, double h, double a, const char* text);
void dxf_text_centered(double x, double y, double h, double a, const char* text, double n);
void dxf_text_centered_width(double x, double y, double h, double a, const char* text,
                             double n, double wf);
void dxf_text_middle(double x, double y, double h, double a, const char* text, double n);
void dxf_text_right(double x, double y, double h, double a, const char* text, double n);
void dxf_text_right_width(double x, double y, double h, double a, const char* text,
                          double n, double wf);
