#pragma once
// A render view shown on screen at 640 x 360 with a document made from an
// XML define, for tests that click and drag in it.

#include "nuvtestenv.h"

#include "nuvmanipulator.h"
#include "nuvpresentation.h"
#include "qogreglwidget.h"

namespace nuvtest {

struct ShownView
{
    explicit ShownView(const char* xml)
    {
        view.resize(640, 360);
        loaded = doc.initialize(xml);
        view.setNuvPresentation(&doc);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view, nuvtest::kPatienceMs);
    }
    ~ShownView() { view.setNuvPresentation(nullptr); }

    NuvManipulator* m() { return view.m_pManipulator; }
    NuvNode* node(int id) { return doc.findNode(id); }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc{&view};
    bool loaded = false;
    bool exposed = false;
};

} // namespace nuvtest
