#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fake_platform.h"
#include "platform/random.h"

namespace vm::test {

// Installs a fresh fake system for each test and removes it afterwards.
class FakeSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPlatform(&fake); }
  void TearDown() override { SetPlatform(nullptr); }

  // A top-level window; rect is right- and bottom-exclusive, as the system reports it.
  WindowHandle AddTop(std::string class_name, std::string title, Rect rect = {0, 0, 900, 700}) {
    FakeWindow w;
    w.class_name = std::move(class_name);
    w.title = std::move(title);
    w.rect = rect;
    return fake.AddWindow(std::move(w));
  }
  WindowHandle AddChild(WindowHandle parent, std::string class_name, std::string title,
                        Rect rect = {0, 0, 100, 100}) {
    FakeWindow w;
    w.parent = parent;
    w.class_name = std::move(class_name);
    w.title = std::move(title);
    w.rect = rect;
    return fake.AddWindow(std::move(w));
  }

  FakePlatform fake;
  Random random{1};  // what the clicks of a test draw from
};

}  // namespace vm::test
