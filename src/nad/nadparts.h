#pragma once
// Parameter blocks of the Eurocode parts other than EN 1993 inside a set.
// Their values, readers and writers come with the modules of those parts; a
// set keeps their place and the group that its loader hands them.

struct NadEc0Block {
  int reserved;
};

struct NadEc1Tables {
  int variant;
};

struct NadEc2Block {
  int group;
};

struct NadEc5Block {
  int group;
};

struct NadEc6Block {
  int group;
};

struct NadEc9Block {
  int group;
};
