#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form1)

// The oximeter registry window. Loading it takes the selected oximeter's COM port from the
// device registry Pulse_Model.FIL.
class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();

    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

protected:
    void Form_Load() override;
};
