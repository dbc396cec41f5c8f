// The makers of the command table, one for each command and format it writes. Each makes its
// output from a job (export_make.h). Those whose files need cairo or libpng are the native
// build's (makers_desktop.cpp); the web edition has its own of them (makers_web.cpp), drawn on
// the SVG writer or left to the browser to encode, or refused where the page offers none.
#pragma once

#include "export/design/design_summary.h"
#include "export/makers/export_job.h"
#include "export/template/pin_template.h"

namespace twl::exporter {

// Both editions alike (makers.cpp).
Result<Made> MakeSpinGif(const ExportJob& job);
Result<Made> MakeListCsv(const ExportJob& job);
Result<Made> MakeListText(const ExportJob& job);
Result<Made> MakePlayerHtml(const ExportJob& job);
Result<Made> MakePinsCsv(const ExportJob& job);
Result<Made> MakePinsDxf(const ExportJob& job);
Result<Made> MakePinsSvg(const ExportJob& job);
Result<Made> MakeGcode(const ExportJob& job);
Result<Made> MakeGcodeCsv(const ExportJob& job);
Result<Made> PrintCode(const ExportJob& job);

// Each edition its own.
Result<Made> MakeScreenPng(const ExportJob& job);
Result<Made> MakePicturePng(const ExportJob& job);
Result<Made> MakePictureSvg(const ExportJob& job);
Result<Made> MakePicturePdf(const ExportJob& job);
Result<Made> MakeTemplateSvg(const ExportJob& job);
Result<Made> MakeTemplatePdf(const ExportJob& job);
Result<Made> MakeSheetPng(const ExportJob& job);
Result<Made> MakeSheetSvg(const ExportJob& job);
Result<Made> MakeSheetPdf(const ExportJob& job);
Result<Made> MakeSheetHtml(const ExportJob& job);

// What both editions' makers share.
DesignTitle TitleOf(const LoadedDesign& design);
// A made file of `bytes`, for whoever asked to put under the output's name.
Made FileOf(std::string bytes);
// A diameter the list, the player's thread and the pins are measured on.
Done DiameterGiven(const ExportJob& job);
// The template's warning of pins too close, as a note; a board that cannot be built refused
// (with --force, a warning).
[[nodiscard]] Done CheckTemplateBoard(const ExportJob& job, const TemplateOptions& options);

}  // namespace twl::exporter
