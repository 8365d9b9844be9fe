#pragma once

namespace qv {

// How many helper threads may share one large fill, blend or picture scaling.
inline constexpr int kPaintThreads = 1;

// Qt's raster painting splits every fill or blend taller than about a hundred rows across the
// application's shared thread pool, which by default has a thread for each processor. The
// program paints windows of ordinary widgets and a grid picture of a few hundred rows: waking
// eight threads for each such fill costs more than the fill itself (a sixth of the processor
// time to the first frame, and every repaint after it). Even two cost the start-up several
// milliseconds of processor time more than one, and drew neither the window nor a grid with
// a large background picture any sooner; with one, the painting thread waits while that
// thread fills. Call once the application object exists.
void limitPaintThreads();

} // namespace qv
