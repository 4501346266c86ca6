#pragma once

class Form2;

// The pages beside the walk-test graph over a steady recording with a walk dip: the result
// table after the analysis ("results"), or the recovery-edit panel after a step of its
// reference ("recovery").
void showResultTable(Form2& main);
void showRecoveryPanel(Form2& main);
