#pragma once
// A main window holding a small scene for tests of the property panel: nodes
// of every kind the panel tells apart, the panel's pages reached by object
// name, and the view's picture judged by the colours it shows.

#include "nuvapptest.h"

#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvshapeelement.h"
#include "nuvtextelement.h"
#include "qogreglwidget.h"

namespace nuvtest {

// On white: a white text "Hi" standing out of a red plate with a blue side (2), a green ellipse
// at half transparency with a reflection and a sector distortion (3), a
// yellow square (8), a group holding one shape (4 with 5), a node without a
// type (6) and a picture node, which has neither shape nor text (9).
inline const char* panelScene()
{
    return R"(<presentation size='1280:720:Pixel:72:Pixel/Inch:1'
 background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;">
<slide id='7' name='main'>
<node nodeid='2' name='Text' type='basenode' subtype='text' width='44' height='24' depth='2' pos='-38,18,0'
      animatestyle='0' s_tesswinding='1' t_tesswinding='0'>
  <shapeelement shapetype='rect' fillcolor='1,0,0' fillalpha='1' bevelcolor='0,0,1' bevelalpha='1'
      bevel='4' bevelheight='0.25' bevelround='1' border='0'/>
  <textelement text='Hi' type='1' depth='6' font='DejaVu Sans' fillcolor='1,1,1' bevelcolor='0.2,0.2,0.2'
      bevel='3' bevelheight='0.5' angle='15' pos='1,2,3' texteffect='1' texteffectvalue='0.5'
      animatebyletter='1' animatebyletterdelay='25'/></node>
<node nodeid='3' name='Plate' type='basenode' width='30' height='30' depth='8' pos='38,18,0' alpha='0.5'
      animatestyle='0' reflection='1' reflectionfade='0.7' reflectiondistance='2'>
  <shapeelement shapetype='ellipse' fillcolor='0,1,0' fillalpha='1' bevelcolor='0,0.5,0' bevelalpha='1'
      bevel='9' bevelheight='1' bevelround='0' distort='1' distortaxis='0' distortdir='0' distortint='150'/></node>
<node nodeid='8' name='Square' type='basenode' width='24' height='24' depth='8' pos='0,-8,0' animatestyle='0'>
  <shapeelement shapetype='rect' fillcolor='1,1,0' fillalpha='1' bevelcolor='0.5,0.5,0' bevelalpha='1'/></node>
<node nodeid='4' name='Group' type='groupnode'>
  <node nodeid='5' name='Inner' type='basenode' width='6' height='6' pos='0,40,0' animatestyle='0'>
    <shapeelement fillcolor='0,0,0'/></node></node>
<node nodeid='6' name='Untyped' width='6' height='6' pos='-60,-40,0' animatestyle='0'/>
<node nodeid='9' name='Picture' type='imagenode' width='6' height='6' pos='60,-40,0' animatestyle='0'/>
</slide></presentation>)";
}

// The main window with the scene open and the view's overlays off, so its
// pictures show the scene alone.
class PanelFixture
{
public:
    bool start()
    {
        m_window = startWindowWithDocument();
        if (!m_window)
            return false;
        manipulator()->showSelection(false);
        manipulator()->showManipulator(false);
        return true;
    }
    void reopen(const QString& define = panelScene())
    {
        installDefaultHandler();
        NuvPrompt::clearLog();
        manipulator()->clearNode(true);
        openDefine(*m_window, define);
    }
    void stop()
    {
        if (doc())
            doc()->setModified(false);
        m_window.reset();
    }

    TovraProperty& panel() { return *m_window->m_pProperty; }
    NuvManipulator* manipulator() { return m_window->m_pOgreWidget->m_pManipulator; }
    NuvPresentation* doc() { return m_window->m_pPresentation; }
    NuvNode* node(int id) { return doc()->findNode(id); }
    template <class T>
    T* widget(const char* name)
    {
        return formWidget<T>(panel(), name);
    }

    // Selects the nodes in this order; the last is the current node.
    QList<NuvNode*> select(const QList<int>& ids)
    {
        manipulator()->clearNode(true);
        QList<NuvNode*> nodes;
        for (int id : ids) {
            nodes << node(id);
            manipulator()->addNode(node(id), true);
        }
        return nodes;
    }

    // An attribute of the node ("node") or of its "shape" or "text" element;
    // a missing attribute reads as empty.
    QString value(int id, const QString& part, const QString& key)
    {
        NuvNode* n = node(id);
        const NuvAttribute* a = part == "node" ? n->m_pAttribute
                                : n->getNuvElement(part) ? n->getNuvElement(part)->m_pAttribute
                                                         : nullptr;
        return a ? a->attrValue(key, "") : QString("<no %1>").arg(part);
    }

    QImage picture()
    {
        QOgreGLWidget* view = m_window->m_pOgreWidget;
        return view->renderImage(view->width(), view->height());
    }

    std::unique_ptr<TovraMain> m_window;
};

// How many pixels of the picture pass the colour test.
template <typename Test>
int pixelsWhere(const QImage& image, Test test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// One channel clearly above the other two, as a lit surface of that colour
// shows whatever its shading: 0 red, 1 green, 2 blue; 3 is yellow (red and
// green above blue).
inline bool dominated(QRgb p, int channel)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    switch (channel) {
    case 0: return r > g + 60 && r > b + 60;
    case 1: return g > r + 60 && g > b + 60;
    case 2: return b > r + 60 && b > g + 60;
    default: return r > b + 80 && g > b + 80 && qAbs(r - g) < 60;
    }
}

inline int colourPixels(const QImage& image, int channel)
{
    return pixelsWhere(image, [channel](QRgb p) { return dominated(p, channel); });
}

} // namespace nuvtest
