// The analysis kept outside the program: a UTF-8 text file, a PDF drawn by Qt's own writer, or
// paper through the desktop's print dialog. The PDF and the paper share one drawing: the first
// page shows the final board and the totals, the next ones the sheet of moves.
#pragma once

#include <QString>

#include "core/game/gameanalysis.h"

class QPagedPaintDevice;

namespace tessimo {

// False with the reason in French when the file cannot be written; an existing file is then
// left as it was.
bool writeAnalysisText(const GameAnalysis& analysis, const QString& path, QString& error);
bool writeAnalysisPdf(const GameAnalysis& analysis, const QString& path, QString& error);

// Pages on a PDF writer or a printer; returns the number of pages drawn.
int paintAnalysis(QPagedPaintDevice& device, const GameAnalysis& analysis);

}  // namespace tessimo
