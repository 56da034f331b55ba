#pragma once
#include <QColor>
#include <QWidget>

class NuvLightNode;
class QColorDialog;
class Ui_HoxLightProperty;

// The timeline's light key panel: the two angles and the diffuse and
// specular colours of one of the document's lights. Every edit changes the
// light at once and is announced with valueChanged(), so the timeline keys
// it. While the panel shows, the light's handle shows in the view.
class HoxLightProperty : public QWidget
{
    Q_OBJECT
public:
    explicit HoxLightProperty(QWidget* parent = nullptr);
    ~HoxLightProperty() override;

    // Shows light's values and keeps it; null refills from the kept light.
    void updateCurValue(NuvLightNode* light);

    Ui_HoxLightProperty* ui;
    bool m_bUpdating = false;
    NuvLightNode* m_pLight = nullptr;

signals:
    void valueChanged();

public slots:
    void on_value_changed();
    void on_btn_LightColor_clicked();
    void on_btn_LightSpecColor_clicked();
    void on_LightColorChange(const QColor& color);
    void on_LightSpecColorChange(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Fields and swatches from the kept light, announcing nothing.
    void showValues();
    // Which colour of the light a colour dialog edits.
    using ColourSetter = void (NuvLightNode::*)(const QColor&, bool);
    void chooseColour(const QColor& current, ColourSetter set, void (HoxLightProperty::*preview)(const QColor&));
    void previewColour(const QColor& color, ColourSetter set);
};
