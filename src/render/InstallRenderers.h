#pragma once

// Folder render/: The sheet and answer renderers of every puzzle kind, installed into the
// report folder's slots. Folders are layered; it may use platform, text, model, report,
// controls, host, gridview (tests/Layering_test.cpp keeps the order).

namespace qv {

struct Renderers;

// Fills the slots of every subsystem that draws a puzzle kind. The program's start-up runs it
// once on the report's table (renderers()); slots no subsystem has filled yet stay empty and
// draw nothing.
void installRenderers(Renderers& table);

} // namespace qv
