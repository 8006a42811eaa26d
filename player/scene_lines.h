// The running scene as a child sees it, for the main run's transcript: one line per shown
// node, in the order the nodes are drawn, each with what it shows, where, how big, how
// turned, how opaque and whether a clip cuts it. Values are rounded to what an eye tells
// apart (a design unit, a hundredth of scale, a degree) so the lines stay the same from
// run to run and machine to machine.
#pragma once

#include <string>
#include <vector>

namespace eng { class Node; }

// One node: "picture bell.png (512, 384) scale 0.50 rot 30 opacity 128 clipped"; a
// scale of 1, no turn, full opacity and no clip are left out.
std::string DescribeDrawnNode(const eng::Node& node);

// Every shown node of the running scene in draw order, each line indented two spaces per
// level of depth below the scene.
std::vector<std::string> DrawnSceneLines();

// What changed from one listing to the next: "- line" for each line gone and "+ line" for
// each line come, in listing order, lines kept in both left out (a shortest edit).
std::vector<std::string> SceneChanges(const std::vector<std::string>& before, const std::vector<std::string>& after);
