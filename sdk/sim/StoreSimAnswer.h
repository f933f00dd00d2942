#pragma once
// One scripted answer of the store simulator, used once by the next request to its
// path: a delay first, then a status with the normal body, a body of its own, a
// malformed body, or a connection dropped in the middle of the answer.
#include <string>

struct StoreSimAnswer {
  enum class Kind { Normal, Status, Body, Echo, Malformed, Drop };
  Kind kind = Kind::Normal;
  int delayMs = 0;
  int status = 200;  // Status, Body
  std::string body;  // Body; Echo: with every "{NAME}" replaced by the request's field NAME
  std::string code;  // Normal on the HYKB paths: answer this result code

  static StoreSimAnswer Delay(int ms) {
    StoreSimAnswer a;
    a.delayMs = ms;
    return a;
  }
  static StoreSimAnswer WithStatus(int status) {
    StoreSimAnswer a;
    a.kind = Kind::Status;
    a.status = status;
    return a;
  }
  static StoreSimAnswer WithBody(int status, std::string body) {
    StoreSimAnswer a;
    a.kind = Kind::Body;
    a.status = status;
    a.body = std::move(body);
    return a;
  }
  // A hostile service repeating what it was sent (a code, a signature) in its answer.
  static StoreSimAnswer Echo(int status, std::string body) {
    StoreSimAnswer a;
    a.kind = Kind::Echo;
    a.status = status;
    a.body = std::move(body);
    return a;
  }
  static StoreSimAnswer MalformedBody() {
    StoreSimAnswer a;
    a.kind = Kind::Malformed;
    return a;
  }
  static StoreSimAnswer Dropped() {
    StoreSimAnswer a;
    a.kind = Kind::Drop;
    return a;
  }
  static StoreSimAnswer WithCode(std::string code) {
    StoreSimAnswer a;
    a.code = std::move(code);
    return a;
  }
};
