/*
 * Writes a screen as plain text, first its text rows and then the graphic texts picked from its
 * draw log in log order, each turned into UTF-8 with its position, magnification and colour.
 */
#include "platform/headless/screen_report.hpp"

#include "core/sjis.hpp"

namespace tarno::platform {

std::string screenReport(const Screen& screen) {
  std::string report;
  for (int row = 0; row < kRows; ++row) report += screen.rowUtf8(row) + '\n';
  report += "--- graphic text\n";
  for (const DrawOp& op : screen.drawLog()) {
    if (op.kind != DrawOp::Kind::GraphicText) continue;
    report += std::to_string(op.x1) + ' ' + std::to_string(op.y1) + ' ' + std::to_string(op.hmag) + 'x' +
              std::to_string(op.vmag) + ' ' + std::to_string(op.colour) + ' ' + sjis::toUtf8(op.text) + '\n';
  }
  return report;
}

}  // namespace tarno::platform
