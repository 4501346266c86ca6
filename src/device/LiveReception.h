#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "platform/Controls.h"

namespace device {

class ContinuaStream;
class ReceptionFrame;

// Live frame reception on the main window: the oximeter port and the start-mat port, the read
// bound and the receive watchdog one-shots, and the decoding of each read into records handed
// to the live sample step.
class LiveReception : public QObject {
public:
    explicit LiveReception(ReceptionFrame& frame);
    ~LiveReception() override;

    // The ports are made among the frame's first controls, the one-shots later.
    void makePortControls();
    void makeControls();
    void connectHandlers();

    platform::PDQComm* PDQComm2 = nullptr;
    platform::PDQComm* PDQComm3 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Timer* Timer24 = nullptr;
    // Set by tests only: takes each received record in place of the live sample step.
    std::function<void()> rxHandOffHook;
    // What a read left unfinished for the next read to complete: part of a Continua frame, or
    // the start of a Nonin line.
    std::unique_ptr<device::ContinuaStream> rxContinuaHeld;
    QString rxNoninHeld;

    void PDQComm2_OnComm(int CommEvent);
    void PDQComm3_OnComm(int CommEvent);
    void Timer2_Timer();
    void Timer24_Timer();
    void Rx_Input_Clear();
    // The oximeter port opened on the port found in the port list, or on g_Com_Port
    // (Module1_ComPort.cpp).
    void Com_Port_Auto_Get();
    void Com_Port_Open();

private:
    void Rx_Continua(int startSecond);
    void Rx_Continua_Decode(const QByteArray& frame);
    void Rx_Nonin();
    void Rx_Hand_Off(const QString& recordText);
    void Rx_Reception_Ended();

    ReceptionFrame& f;
};

}  // namespace device
