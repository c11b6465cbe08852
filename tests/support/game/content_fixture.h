#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/loopback_server.h"
#include "support/package_maker.h"
#include "support/temp_folder.h"

namespace tilenook {

// A tiny game of three shipped rooms and one dialogue, in a data folder of its own, with a content server.
class ContentTest : public testing::Test {
 protected:
  ContentTest();

  // Put the packages, and the manifest that lists them, on the server or in the data folder.
  void Publish(const NamedBytes& packages);
  static void Ship(const NamedBytes& packages);

  // The start-up step, with the tables emptied first as in a new process.
  static void StartUp();
  // What the first scene does next. Gives the announced number of packages once all have been counted.
  static int DownloadData();

  static std::string RoomRows(std::initializer_list<int> rooms, const std::string& type = "Regular");
  static std::string DecorTable(int room, int price);
  // The data packages of room 3.
  static NamedBytes Room3(int price = 10);

  TempFolder data;
  LoopbackServer server;
};

}  // namespace tilenook
