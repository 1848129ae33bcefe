// List builders: turn the foundation description into the bill of
// materials.  A builder prepares the shared inputs (anchor-bolt row,
// anchorage length, bar masses, stirrup count, bar pitches), calls the item
// calculators in the order fixed for the drawing kind, handing each its
// item number, and finally works out the concrete volumes.
//
// Item numbering: ControlSettings.item_number_base (b) is both the first
// item number and a working variable.  The calculators of one kind carry
// consecutive numbers from b.  A compression foundation of the slab and
// stepped programs (load kind 2) first raises b by
// FoundationGeometry.namely_item_base (the row count of the tension run);
// a group of anchor-bolt or angle items that is absent lowers b by the
// size of the group, so the next item still receives the first number.  b
// keeps its adjusted value after the run.
//
// Anchor-bolt group (sets or rods, square pattern when 4 or 8 bolts and
// bolts_on_circle is not 1, large: large_bolt_detail or a bolt above 36):
//   sets square  b1 b7 b8          sets circle  b1 br
//   rods square  b1 m1 d1 [m2] b7 b8
//   rods circle  b1 m1 d1 [m2] br       (m2 for large bolts only)
#pragma once

// Size of the anchor-bolt group for the given choice of rods or sets, with
// the current bolt count, pattern and bolt size (3, 2, 5, 4, 6 or 5).
int bom_bolt_group_size(bool rods);

// Square bolt pattern: bolt_count 4 or 8 and bolts_on_circle not 1.
bool bom_bolt_square_pattern();

// Builder of every drawing kind but the inclined ones (101, 201, 202,
// 301, 302, 401, 402, 403).  A kind it does not serve lists nothing.
// Zero bar counts that a pitch divides by are refused (message naming the
// drawing data file) when the bars they space are listed.
void bom_build_list();

// Builder of the inclined kinds 211, 212 and 311.
void bom_build_list_inclined();
