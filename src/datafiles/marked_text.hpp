#pragma once

// Texts the computations hand to the windows (captions, column heads, drawn texts, messages) are
// English where they are written and translated by the window that shows them, through qt_tr().
// HW_TR only marks them for lupdate, all in the context "Holtwinder"; the computations and the CLI
// keep the English.
#define HW_TR(context, text) text
