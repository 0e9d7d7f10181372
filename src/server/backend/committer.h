#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "server/backend/database.h"

namespace dicehaven::server {

// The thread that works on the database. Waiting for the disk is what takes time, so all jobs that arrived during one
// commit share the next. The jobs are told of their commit on a second thread, so that writing answers and freeing
// what the jobs leave behind keeps nothing else waiting for the database.
class Committer {
 public:
  struct Job {
    // Happens whole, or not at all when it throws.
    std::function<void()> work;
    // Called after the commit, with what went wrong, if anything did. Not on the database's thread.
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
  void Commit(std::vector<Job> jobs);
  std::exception_ptr Attempt(const Job& job);
  void Tell(std::stop_token stop);

  Database& database_;
  std::function<void()> on_rollback_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> waiting_;
  bool stopping_ = false;

  // Batches whose commit is over, each with its jobs' outcomes.
  using Outcomes = std::pair<std::vector<Job>, std::vector<std::exception_ptr>>;
  std::mutex told_mutex_;
  std::condition_variable_any told_wake_;
  std::vector<Outcomes> untold_;
  // Declared before the database's thread, so that it stops after it and tells the last batch too.
  std::jthread teller_;
  std::jthread thread_;
};

}  // namespace dicehaven::server
