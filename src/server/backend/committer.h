#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/backend/database.h"

namespace dicehaven::server {

// The thread that works on the database. Waiting for the disk is what takes time, so all jobs that arrived during one
// commit share the next.
class Committer {
 public:
  struct Job {
    // Happens whole, or not at all when it throws.
    std::function<void()> work;
    // Called after the commit, with what went wrong, if anything did.
    std::function<void(std::exception_ptr failure)> done;
  };

  // `on_rollback` is told when finished work was lost, so that what mirrors the database can be dropped.
  Committer(Database& database, std::function<void()> on_rollback);
  // Finishes the jobs it has been given.
  ~Committer();

  void Submit(Job job);
  // Waits for the commit, and throws what the work has thrown.
  void Run(std::function<void()> work);

 private:
  std::vector<Job> AwaitJobs();
  void Commit(const std::vector<Job>& jobs);
  std::exception_ptr Attempt(const Job& job);

  Database& database_;
  std::function<void()> on_rollback_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> waiting_;
  bool stopping_ = false;
  std::jthread thread_;
};

}  // namespace dicehaven::server
