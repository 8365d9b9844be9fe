#pragma once

namespace qv {

struct Renderers;

// Fills the slots of every subsystem that draws a puzzle kind. The program's start-up runs it
// once on the report's table (renderers()); slots no subsystem has filled yet stay empty and
// draw nothing.
void installRenderers(Renderers& table);

} // namespace qv
