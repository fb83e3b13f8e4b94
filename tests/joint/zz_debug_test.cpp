/*
 * Prints the data check's result, report and log lines for four default joints, with their
 * parameter listing, and then for the example joint; it expects nothing, so the output has to be
 * read by eye.
 */
#include <gtest/gtest.h>
#include "datacheck_fixture.h"
#include "joint/jointparams.h"
#include "joint/jointforces.h"
namespace {
using Dbg = DataCheckTest;
TEST_F(Dbg, X) {
  for (int app : {153, 154, 161, 165}) {
    JointData* j = Default_Joint(app);
    DocCapture d;
    int r = Check(&j->model, d.f, 2, 1);
    printf("==== app %d result %d\n%s\n", app, r, d.Bytes().c_str());
    for (auto& l : Platform_Log_Lines()) printf("LOG %s\n", l.c_str());
    DocCapture p;
    int pr = Print_Joint_Parameters(&j->model, p.f, 1);
    printf("---- params %d\n%s\n", pr, p.Bytes().c_str());
  }
  JointData* e = Example_Joint();
  DocCapture d;
  int r = Check(&e->model, d.f, 2, 1);
  printf("==== example result %d\n%s\n", r, d.Bytes().c_str());
  for (auto& l : Platform_Log_Lines()) printf("LOG %s\n", l.c_str());
}
}
