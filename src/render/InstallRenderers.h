#pragma once

// Folder render/: The sheet and answer renderers of every puzzle kind, set as each kind's pair
// in the report folder's table. Folders are layered; it may use platform, text, model, report,
// controls, host, gridview (tests/Layering_test.cpp keeps the order).

namespace qv {

struct Renderers;

// Sets the pairs and lists of every subsystem that draws a puzzle kind. The program's start-up
// runs it once on the report's table (renderers()); a kind no subsystem draws has no pair and
// prints no body.
void installRenderers(Renderers& table);

} // namespace qv
