# Headers that most translation units read: the standard library and Qt parts the windows use,
# and the platform layer every window is written against. Each is parsed once per precompiled
# header instead of once per source file.
set(PEDION_PRECOMPILED_HEADERS
    <algorithm>
    <array>
    <cmath>
    <cstdint>
    <functional>
    <map>
    <memory>
    <optional>
    <vector>
    <QApplication>
    <QByteArray>
    <QDateTime>
    <QDir>
    <QFile>
    <QFileInfo>
    <QFocusEvent>
    <QImage>
    <QKeyEvent>
    <QMouseEvent>
    <QPainter>
    <QPointer>
    <QString>
    <QStringList>
    <QTimer>
    <QWidget>
    [["platform/Clock.h"]]
    [["platform/Colors.h"]]
    [["platform/Controls.h"]]
    [["platform/ElasticLight.h"]]
    [["platform/Form.h"]])

# The tests add the test frameworks to the same set.
set(PEDION_TEST_PRECOMPILED_HEADERS
    ${PEDION_PRECOMPILED_HEADERS}
    <gmock/gmock.h>
    <gtest/gtest.h>
    <QTest>)
