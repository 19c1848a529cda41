// SPDX-License-Identifier: MIT
// The cut simulation's figures as JSON and text, and its height map as a PGM file.
#include "services/simulation_report.h"

#include "services/export_file.h"
#include "services/figures_report.h"

namespace {

std::string Pair(double a, double b) { return "[" + JsonNumber(a) + "," + JsonNumber(b) + "]"; }

// The lowest and highest cell of the map, Z.
void PartZRange(const HeightMap& map, double* low, double* high) {
    uint16_t least = kFullHeight, most = 0;
    for (const uint16_t v : map.cells) {
        if (v < least) least = v;
        if (v > most) most = v;
    }
    *low = ZOfValue(map, least);
    *high = ZOfValue(map, most);
}

std::string ToolName(int32_t tool) { return tool < 0 ? "no tool" : "T" + std::to_string(tool); }

}  // namespace

std::string SimulationJson(const CutSimulation& sim) {
    const SimFigures& f = sim.Figures();
    if (!f.active) return "null";
    const HeightMap& map = sim.Map();
    double low = 0, high = 0;
    PartZRange(map, &low, &high);
    std::string s = "{\"stock\":{\"x\":" + Pair(f.stock.min[0], f.stock.max[0]) +
                    ",\"y\":" + Pair(f.stock.min[1], f.stock.max[1]) + ",\"z\":" + Pair(f.stock.min[2], f.stock.max[2]) +
                    "},\"cells\":[" + std::to_string(map.columns) + "," + std::to_string(map.rows) +
                    "],\"removed\":" + JsonNumber(RemovedVolume(map)) + ",\"part_z\":" + Pair(low, high) +
                    ",\"rapids_into_stock\":" + std::to_string(f.rapidsIntoStock) + ",\"first_rapid_line\":" +
                    (f.firstRapidLine > 0 ? std::to_string(f.firstRapidLine) : "null") + ",\"tools_assumed\":[";
    for (int32_t i = 0; i < f.assumedCount && i < kMostAssumedTools; ++i)
        s += (i ? "," : "") + std::to_string(f.assumed[i]);
    return s + "]}";
}

std::string WithSimulation(const std::string& json, const CutSimulation& sim) {
    const size_t close = json.rfind('}');
    if (close == std::string::npos) return json;
    return json.substr(0, close) + ",\"simulation\":" + SimulationJson(sim) + json.substr(close);
}

std::string SimulationText(const CutSimulation& sim) {
    const SimFigures& f = sim.Figures();
    if (!f.active) return "Simulation: no stock to cut\n";
    const HeightMap& map = sim.Map();
    double low = 0, high = 0;
    PartZRange(map, &low, &high);
    std::string s = "Stock: X " + JsonNumber(f.stock.min[0]) + " .. " + JsonNumber(f.stock.max[0]) + ", Y " +
                    JsonNumber(f.stock.min[1]) + " .. " + JsonNumber(f.stock.max[1]) + ", Z " +
                    JsonNumber(f.stock.min[2]) + " .. " + JsonNumber(f.stock.max[2]) + "\n";
    s += "Simulation cells: " + std::to_string(map.columns) + " x " + std::to_string(map.rows) + " of " +
         JsonNumber(map.cell) + "\n";
    s += "Removed volume: " + JsonNumber(RemovedVolume(map)) + "\n";
    s += "Part Z: " + JsonNumber(low) + " .. " + JsonNumber(high) + "\n";
    s += "Rapids into the stock: " + std::to_string(f.rapidsIntoStock);
    if (f.firstRapidLine > 0) s += " (the first at line " + std::to_string(f.firstRapidLine) + ")";
    s += "\n";
    if (f.assumedCount > 0) {
        s += "Tools assumed:";
        for (int32_t i = 0; i < f.assumedCount && i < kMostAssumedTools; ++i) s += " " + ToolName(f.assumed[i]);
        s += "\n";
    }
    return s;
}

std::string SimulationNotes(const CutSimulation& sim, bool ngcBlocks, bool lathe) {
    if (!ngcBlocks) return "quarnel: --simulate needs the modern reading (--dialect modern): nothing was cut\n";
    const SimFigures& f = sim.Figures();
    if (!f.active) return "quarnel: the simulation has no stock to cut (give --stock)\n";
    std::string s;
    if (lathe) s += "quarnel: a lathe's program is simulated as a mill would cut it, its tool along Z\n";
    if (f.firstRapidLine > 0) {
        s += "quarnel: rapid into the stock at line " + std::to_string(f.firstRapidLine);
        if (f.rapidsIntoStock > 1) s += " (" + std::to_string(f.rapidsIntoStock) + " rapids in all)";
        s += "\n";
    }
    if (f.assumedCount > 0) {
        const ToolShape shape = sim.ShapeOf(f.assumed[0]);
        s += "quarnel: the size of " + std::to_string(f.assumedCount) + (f.assumedCount == 1 ? " tool" : " tools") +
             " was assumed (" + ToolName(f.assumed[0]) + (f.assumedCount > 1 ? " and more" : "") + "): flat, " +
             JsonNumber(shape.radius * 2) + " across; give --tools or the CAM's tool comments\n";
    }
    return s;
}

std::string HeightsPgm(const HeightMap& map) {
    std::string s = "P5\n" + std::to_string(map.columns) + " " + std::to_string(map.rows) + "\n65535\n";
    const size_t head = s.size();
    s.resize(head + map.cells.size() * 2);
    char* out = s.data() + head;
    for (const uint16_t v : map.cells) {
        *out++ = static_cast<char>(v >> 8);
        *out++ = static_cast<char>(v & 0xFF);
    }
    return s;
}

bool WriteHeights(const HeightMap& map, const QString& path, QString* error) {
    ExportFile file(path, FifoReader::Wait);
    const std::string pgm = HeightsPgm(map);
    if (file.open(QIODevice::WriteOnly) && file.write(pgm.data(), static_cast<qint64>(pgm.size())) ==
                                               static_cast<qint64>(pgm.size()) && file.commit())
        return true;
    file.cancelWriting();
    if (error) *error = path + QLatin1String(": ") + file.errorString();
    return false;
}
