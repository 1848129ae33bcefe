// Run state of a drawing program.
//
// Every drawing program (the nine foundation-type programs, the anchor-bolt
// program and the overview program) keeps the state of its one run in
// plain global records, each owned by one floor of the drawing library:
//   drawing/model/  the foundation description (FoundationGeometry,
//                   TowerHeightTable, AnchorBoltData, InsertedAngleData,
//                   TypeSettings, ProgramTraits, ScaledSizes, RebarResults)
//   drawing/frame/  DrawingPaths, the three settings records, DxfOutput and
//                   the FormatBuffer
//   drawing/bom/    the bill of materials, its totals, item references and
//                   flags, bar masses and the calculators' working values
//   drawing/views/  the chord scratch of the anchor-bolt detail
//   drawing/types/  the overview entry being drawn
// All are zero when a program starts.  A test, or a second run in the same
// process, starts clean with one call.
#pragma once

// Clears every record of a drawing run (each floor's own reset).  A drawing
// still open is not closed.
void front_reset_run();
