// SPDX-License-Identifier: MIT
// The cut simulation's figures as JSON and text, and its height map as a PGM file.
#include "services/simulation_report.h"

#include <cmath>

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

// The turned part's radius range, and the Z range where any of it is left.
void TurnedRanges(const TurnedProfile& p, double* rLow, double* rHigh, double* zLow, double* zHigh) {
    *rLow = p.bar;
    *rHigh = 0;
    *zLow = p.z1;
    *zHigh = p.z0;
    for (int32_t i = 0; i < p.cells; ++i) {
        const double r = p.radius[static_cast<size_t>(i)];
        *rLow = std::fmin(*rLow, r);
        *rHigh = std::fmax(*rHigh, r);
        if (r > 0) {
            *zLow = std::fmin(*zLow, p.z0 + i * p.cell);
            *zHigh = std::fmax(*zHigh, p.z0 + (i + 1) * p.cell);
        }
    }
    if (*zLow > *zHigh) *zLow = *zHigh = p.z0;
}

// The part's Z range: the map's lowest and highest cell, or where a turned part is left.
void PartZ(const CutSimulation& sim, double* low, double* high) {
    double rLow = 0, rHigh = 0;
    if (sim.Figures().turned)
        TurnedRanges(sim.Turned(), &rLow, &rHigh, low, high);
    else
        PartZRange(sim.Map(), low, high);
}

}  // namespace

std::string SimulationJson(const CutSimulation& sim) {
    const SimFigures& f = sim.Figures();
    if (!f.active) return "null";
    const HeightMap& map = sim.Map();
    double low = 0, high = 0;
    PartZ(sim, &low, &high);
    const int32_t columns = f.turned ? sim.Turned().cells : map.columns, rows = f.turned ? 1 : map.rows;
    std::string radius = "null";
    if (f.turned) {
        double rLow = 0, rHigh = 0, zLow = 0, zHigh = 0;
        TurnedRanges(sim.Turned(), &rLow, &rHigh, &zLow, &zHigh);
        radius = Pair(rLow, rHigh);
    }
    std::string s = "{\"stock\":{\"x\":" + Pair(f.stock.min[0], f.stock.max[0]) +
                    ",\"y\":" + Pair(f.stock.min[1], f.stock.max[1]) + ",\"z\":" + Pair(f.stock.min[2], f.stock.max[2]) +
                    "},\"cells\":[" + std::to_string(columns) + "," + std::to_string(rows) +
                    "],\"removed\":" + JsonNumber(sim.Removed()) + ",\"part_z\":" + Pair(low, high) +
                    ",\"turned\":" + (f.turned ? "true" : "false") + ",\"part_radius\":" + radius +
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
    PartZ(sim, &low, &high);
    if (f.turned) {
        const TurnedProfile& p = sim.Turned();
        double rLow = 0, rHigh = 0, zLow = 0, zHigh = 0;
        TurnedRanges(p, &rLow, &rHigh, &zLow, &zHigh);
        return "Bar: radius " + JsonNumber(p.bar) + ", Z " + JsonNumber(p.z0) + " .. " + JsonNumber(p.z1) + "\n" +
               "Simulation cells: " + std::to_string(p.cells) + " along Z of " + JsonNumber(p.cell) + "\n" +
               "Removed volume: " + JsonNumber(p.removed) + "\nPart radius: " + JsonNumber(rLow) + " .. " +
               JsonNumber(rHigh) + "\nRapids into the stock: " + std::to_string(f.rapidsIntoStock) +
               (f.firstRapidLine > 0 ? " (the first at line " + std::to_string(f.firstRapidLine) + ")" : "") + "\n";
    }
    std::string s = "Stock: X " + JsonNumber(f.stock.min[0]) + " .. " + JsonNumber(f.stock.max[0]) + ", Y " +
                    JsonNumber(f.stock.min[1]) + " .. " + JsonNumber(f.stock.max[1]) + ", Z " +
                    JsonNumber(f.stock.min[2]) + " .. " + JsonNumber(f.stock.max[2]) + "\n";
    s += "Simulation cells: " + std::to_string(map.columns) + " x " + std::to_string(map.rows) + " of " +
         JsonNumber(map.cell) + "\n";
    s += "Removed volume: " + JsonNumber(sim.Removed()) + "\n";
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

std::string SimulationNotes(const CutSimulation& sim, bool ngcBlocks) {
    if (!ngcBlocks) return "quarnel: --simulate needs the modern reading (--dialect modern): nothing was cut\n";
    const SimFigures& f = sim.Figures();
    if (!f.active) return "quarnel: the simulation has no stock to cut (give --stock)\n";
    std::string s;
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

std::string ProfilePgm(const TurnedProfile& profile) {
    std::string s = "P5\n" + std::to_string(profile.cells) + " 1\n65535\n";
    for (const double r : profile.radius) {
        const double v = std::floor(r / profile.bar * 65535 + 0.5);
        const uint16_t value = v > 65535 ? 65535 : v < 0 ? 0 : static_cast<uint16_t>(v);
        s += static_cast<char>(value >> 8);
        s += static_cast<char>(value & 0xFF);
    }
    return s;
}

std::string PgmOf(const CutSimulation& sim) {
    return sim.Figures().turned ? ProfilePgm(sim.Turned()) : HeightsPgm(sim.Map());
}

bool WriteHeights(const std::string& pgm, const QString& path, QString* error) {
    ExportFile file(path, FifoReader::Wait);
    if (file.open(QIODevice::WriteOnly) && file.write(pgm.data(), static_cast<qint64>(pgm.size())) ==
                                               static_cast<qint64>(pgm.size()) && file.commit())
        return true;
    file.cancelWriting();
    if (error) *error = path + QLatin1String(": ") + file.errorString();
    return false;
}
