// Writing the picture as SVG text.
#include "export/picture/picture_svg.h"

#include "export/drawing/svg_drawing.h"
#include "export/picture/picture_drawing.h"
#include "export/text/file_metadata.h"

namespace twl::exporter {

// Draws the sheet first and the threads over it, then calls NewPage before the first page is read
// and wrapped as a file. The title and description go into the finished text last. Impossible
// sizes return before anything is drawn.
Result<std::string> PictureSvg(const std::vector<WalkedChord>& chords,
                               const PictureOptions& options) {
  const Result<PictureLayout> layout = LayOutPicture(options, PictureFormat::kSvg);
  if (!layout) return layout.failure();
  SvgDrawing drawing(layout->width_mm, layout->height_mm);
  DrawPictureSheet(drawing, options, *layout);
  StrokeThreads(drawing, chords, options, *layout);
  drawing.NewPage();
  return AddSvgMetadata(SvgFile(drawing.Pages().front()), PictureMetadataOf(options, *layout));
}

}  // namespace twl::exporter
