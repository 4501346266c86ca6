#pragma once

// The point a graph click or the panel's "*" button hands to the rest-range editor: the graph on
// which its highlight is drawn (1 SpO2, 2 pulse rate) and its plot position.
extern int g_Marker_Click;
extern int g_Marker_Click_Pos;
