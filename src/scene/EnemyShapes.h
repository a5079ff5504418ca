#pragma once
#include <string>
#include <vector>

#include "engine/Polygon.h"

// The figures the battle stage draws its enemies from, one a kind (beast, serpent, dragon, bird,
// insect, plant, ghost, soldier, demon, golem, spirit, aquatic, elder): each a few parts, in
// drawing order, coloured by the part's role from the enemy's palette. Outlines are in canvas
// units within the figure's box (StageShapes::kFigureWidth by kFigureHeight), facing left, the
// feet on the box's foot. EnemyFigure builds them into polygons.
class EnemyShapes {
public:
    enum class Role { Body, Accent, Eyes };
    struct Part {
        Role role;
        std::vector<engine::Point> points;
    };

    // The kind's parts; empty for a kind that has no figure.
    static const std::vector<Part>& Of(const std::string& kind);
    // Every kind with a figure.
    static std::vector<std::string> Kinds();
};
