// SPDX-License-Identifier: MIT
// The command line's comparison of two programs: one picture of both, or their figures side by side.
#include "services/compare_run.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "devices/text_font.h"
#include "services/export_file.h"
#include "services/figures_report.h"
#include "services/headless_run.h"
#include "services/picture_export.h"

namespace {

QString ShortName(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string LabelOf(const std::string& line) { return line.substr(0, line.find(':')); }

std::string WithoutNewline(std::string s) {
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

std::string PixelsVerdict(const ProgramComparison& comparison, const std::string& firstName,
                          const std::string& secondName) {
    if (!comparison.Drawn(ProgramComparison::kFirst) || !comparison.Drawn(ProgramComparison::kSecond))
        return "Pictures: not compared (a program could not be read)\n";
    const ComposedCounts& c = comparison.Counts();
    if (c.same) return "Pictures: the same\n";
    return "Pictures: differ: " + std::to_string(c.onlyFirst) + " pixels only in " + firstName + " (red), " +
           std::to_string(c.onlySecond) + " only in " + secondName + " (green)\n";
}

std::string ComparisonJson(const CommandLine& line, const ProgramComparison& comparison, const std::string& first,
                           const std::string& second) {
    const bool drawn = comparison.Drawn(ProgramComparison::kFirst) && comparison.Drawn(ProgramComparison::kSecond);
    const ComposedCounts& c = comparison.Counts();
    std::string s = "{\"file\":" + JsonString(line.fileName) + ",\"other\":" + JsonString(line.compareName);
    s += ",\"compare\":{\"same\":" + std::string(drawn && c.same ? "true" : "false");
    s += ",\"first\":" + first + ",\"second\":" + second;
    s += ",\"only_first_pixels\":" + (drawn ? std::to_string(c.onlyFirst) : "null");
    s += ",\"only_second_pixels\":" + (drawn ? std::to_string(c.onlySecond) : "null");
    s += ",\"differences\":[";
    const std::vector<std::string> names = LinesOf(DifferingFigures(first, second));
    for (size_t i = 0; i < names.size(); ++i) s += (i ? "," : "") + JsonString(names[i]);
    return s + "]}}\n";
}

bool WriteComposed(const QImage& image, const CommandLine& line, QString* error) {
    const QString out = QFile::decodeName(line.outputName.c_str());
    if (line.mode == LaunchMode::Png) return WritePng(image, out, error, FifoReader::Wait);
    ExportFile file(out, FifoReader::Wait);
    const QByteArray svg = CompareSvg(image, ShortName(line.fileName), ShortName(line.compareName));
    if (file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() && file.commit()) return true;
    file.cancelWriting();
    *error = out + QLatin1String(": ") + file.errorString();
    return false;
}

}  // namespace

void DrawCompareLegend(QImage* image, const ViewState& state, const QString& firstName, const QString& secondName) {
    const Rect32& strip = state.layout.dimensionsStrip;
    if (image->isNull() || strip.right - strip.left < 40 || strip.bottom - strip.top < 6) return;
    QPainter painter(image);
    painter.setFont(StatusFont());
    const QRect box(strip.left, strip.top, strip.right - strip.left - 4, strip.bottom - strip.top);
    const QString second = QStringLiteral("  only ") + secondName;
    const int secondWidth = painter.fontMetrics().horizontalAdvance(second);
    painter.setPen(QColor::fromRgb(kOnlySecondInk));
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, second);
    painter.setPen(QColor::fromRgb(kOnlyFirstInk));
    painter.drawText(box.adjusted(0, 0, -secondWidth, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("only ") + firstName);
}

QByteArray CompareSvg(const QImage& image, const QString& firstName, const QString& secondName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString w = QString::number(image.width()), h = QString::number(image.height());
    const auto escaped = [](const QString& s) { return s.toHtmlEscaped(); };
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                 "version=\"1.1\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                                 "<title>%3 compared with %4</title>\n"
                                 "<desc>Both draw: black. Only %3: red. Only %4: green.</desc>\n")
                      .arg(w, h, escaped(firstName), escaped(secondName));
    svg += QStringLiteral("<image x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" xlink:href=\"data:image/png;base64,")
               .arg(w, h);
    return svg.toUtf8() + png.toBase64() + "\"/>\n</svg>\n";
}

std::string DifferingFigures(const std::string& firstJson, const std::string& secondJson) {
    const QJsonObject a = QJsonDocument::fromJson(QByteArray::fromStdString(firstJson)).object();
    const QJsonObject b = QJsonDocument::fromJson(QByteArray::fromStdString(secondJson)).object();
    std::string names;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (it.key() == QLatin1String("file")) continue;
        if (b.value(it.key()) != it.value()) names += it.key().toStdString() + "\n";
    }
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key())) names += it.key().toStdString() + "\n";
    return names;
}

std::string CompareText(const std::string& firstFigures, const std::string& secondFigures,
                        const ProgramComparison& comparison, const std::string& firstName,
                        const std::string& secondName) {
    const std::vector<std::string> a = LinesOf(firstFigures), b = LinesOf(secondFigures);
    std::string s;
    for (const std::string& line : a) {
        std::string other;
        for (const std::string& candidate : b)
            if (LabelOf(candidate) == LabelOf(line)) other = candidate;
        if (other == line) continue;
        if (s.empty()) s = "Differences:\n";
        s += "  " + firstName + ": " + line + "\n  " + secondName + ": " + (other.empty() ? "(none)" : other) + "\n";
    }
    return s + PixelsVerdict(comparison, firstName, secondName);
}

int RunCompare(int argc, char** argv, const CommandLine& line) {
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    CommandLine otherLine = line;
    otherLine.fileName = line.compareName;
    const ViewRequest first = RequestFor(line, line.width, line.height);
    const ViewRequest second = RequestFor(otherLine, line.width, line.height);
    const auto comparison = std::make_unique<ProgramComparison>();
    comparison->Begin(first, second);
    comparison->Finish();
    const ViewState& a = comparison->State(ProgramComparison::kFirst);
    const ViewState& b = comparison->State(ProgramComparison::kSecond);
    const ProgramFigures& fa = comparison->Figures(ProgramComparison::kFirst);
    const ProgramFigures& fb = comparison->Figures(ProgramComparison::kSecond);
    const bool drawn = comparison->Drawn(ProgramComparison::kFirst) && comparison->Drawn(ProgramComparison::kSecond);
    int status = a.failed || b.failed ? 1 : 0;
    if (line.mode == LaunchMode::Json) {
        const std::string axes = line.axes.empty() ? "XY" : line.axes;
        fputs(ComparisonJson(line, *comparison, WithoutNewline(FiguresJson(a, fa, first, axes, line.rapidRate)),
                             WithoutNewline(FiguresJson(b, fb, second, axes, line.rapidRate)))
                  .c_str(),
              stdout);
    } else {
        const std::string textA = a.failed ? "" : FiguresText(a, fa, line.rapidRate);
        const std::string textB = b.failed ? "" : FiguresText(b, fb, line.rapidRate);
        fputs(FinalStatusLines(a).c_str(), stdout);
        if (line.figures) fputs(textA.c_str(), stdout);
        fputs(("Compared with " + line.compareName + ":\n").c_str(), stdout);
        fputs(FinalStatusLines(b).c_str(), stdout);
        if (line.figures) fputs(textB.c_str(), stdout);
        const std::string verdict = CompareText(textA, textB, *comparison, line.fileName, line.compareName);
        fputs((line.figures ? verdict : verdict.substr(verdict.rfind("Pictures:"))).c_str(), stdout);
    }
    fflush(stdout);
    for (const auto& [state, request] : {std::pair{&a, &first}, std::pair{&b, &second}}) {
        fputs(ProgramTextMessage(*state, *request).c_str(), stderr);
        if (state->failed) fputs(FailureMessage(*state, *request).c_str(), stderr);
    }
    if (drawn && a.extents.extentUnits != b.extents.extentUnits && fa.modern && fb.modern)
        fputs("quarnel: the two programs are in different units: each is drawn in its own\n", stderr);
    if (line.mode != LaunchMode::Png && line.mode != LaunchMode::Svg) return status;
    if (!drawn) return 1;
    QImage picture = comparison->Picture();
    DrawCompareLegend(&picture, a, ShortName(line.fileName), ShortName(line.compareName));
    QString error;
    if (!WriteComposed(picture, line, &error)) {
        fprintf(stderr, "quarnel: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return status;
}
