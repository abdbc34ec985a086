#pragma once

#include "platform/reportprinter/PageModel.h"

class QPainter;

namespace zk::reportprinter {

// Draws page with painter, whose coordinates are the page's twips; marginGuides draws the
// margins as dotted lines (preview only).
void PaintPage(QPainter& painter, const Page& page, bool marginGuides = false);

} // namespace zk::reportprinter
