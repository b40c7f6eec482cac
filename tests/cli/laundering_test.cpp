// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Edited parts cannot be laundered into a sum: a part without a digest is
// refused, an empty one too, and a part edited and given a fresh digest (as
// anyone can compute one) is caught by counting it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/part_digest.h"
#include "tests/cli/scratch_folder.h"
#include "tests/cli/solve_runner.h"

namespace {

const std::vector<std::string> kSearch = {"--size", "8", "--count", "--json"};

std::string Part(int part, int parts) {
  std::vector<std::string> args = kSearch;
  args.insert(args.end(), {"--part", std::to_string(part) + "/" + std::to_string(parts)});
  const Result r = Solve(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from << " in " << text;
  return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

std::string WithoutDigest(const std::string& part) { return part.substr(0, part.find(",\"sha256\":")) + "}\n"; }

// A digest computed again after an edit, as a tool would: of the compact
// object without "sha256".
std::string Redigested(const std::string& part) {
  const std::string content = WithoutDigest(part);
  const std::string object = content.substr(0, content.size() - 1);  // without the newline
  return object.substr(0, object.size() - 1) + ",\"sha256\":\"" + Sha256Hex(object) + "\"}\n";
}

// The third part with 840 more coverings of 5 queens (one covering, at the scale).
std::string ForgedThird(const std::string& third) {
  const size_t at = third.find("\"weighted\":[") + 12;
  std::vector<std::string> numbers;
  size_t end = third.find(']', at);
  std::string list = third.substr(at, end - at), changed;
  size_t from = 0;
  for (int k = 0; from <= list.size(); ++k) {
    const size_t comma = std::min(list.find(',', from), list.size());
    const std::string number = list.substr(from, comma - from);
    if (!changed.empty()) changed += ',';
    changed += k == 5 ? std::to_string(std::stoull(number) + 840) : number;
    from = comma + 1;
  }
  return third.substr(0, at) + changed + third.substr(end);
}

TEST(Laundering, EachAttemptIsRefusedByName) {
  const ScratchFolder folder;
  const std::string first = folder.write("p1.json", Part(1, 3)), second = folder.write("p2.json", Part(2, 3));
  const std::string third = Part(3, 3);
  const std::string forged = Redigested(ForgedThird(third));
  ASSERT_NE(forged, third);
  struct Row {
    const char* name;
    std::string thirdPart;         // what p3.json holds
    std::string sumRefusal;        // what --sum says ("": it sums, for the digest cannot see it)
    std::string verifyRefusal;     // what --verify p3.json says ("": the same counts)
  } rows[] = {
      {"the part as written", third, "", ""},
      {"its digest deleted", WithoutDigest(third),
       "carries no digest, so a change to it cannot be seen; count the part again (or, for a part written before "
       "parts carried one, give --accept-undigested)",
       "carries no digest"},
      {"its digest deleted after an edit", WithoutDigest(ForgedThird(third)), "carries no digest", "carries no digest"},
      {"edited, its digest left", ForgedThird(third), "does not match its digest", "does not match its digest"},
      {"edited and digested again", forged, "", "does not hold the counts of part 3/3 of the count on 8 x 8: counted "
                                                "again, they differ (a forged or faulty part)"},
      {"empty", "", "is empty, so not a part", "is empty, so not a part"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string p3 = folder.write("p3.json", row.thirdPart);
    const Result sum = Solve({"--sum", first, second, p3});
    if (row.sumRefusal.empty()) {
      EXPECT_EQ(sum.status, 0) << sum.err;
    } else {
      EXPECT_EQ(sum.status, 2);
      EXPECT_EQ(sum.out, "");
      EXPECT_NE(sum.err.find("queens-solve: '" + p3 + "' " + row.sumRefusal), std::string::npos) << sum.err;
    }
    const Result verify = Solve({"--verify", p3});
    if (row.verifyRefusal.empty()) {
      EXPECT_EQ(verify.status, 0) << verify.err;
      EXPECT_EQ(verify.out, "'" + p3 + "': part 3/3 of the count on 8 x 8, counted again: the same counts\n");
    } else {
      EXPECT_EQ(verify.status, 2);
      EXPECT_EQ(Lines(verify.err).size(), 1u) << verify.err;
      EXPECT_NE(verify.err.find("queens-solve: '" + p3 + "' " + row.verifyRefusal), std::string::npos)
          << verify.err;
    }
  }
  // A sample of every part, counted again, finds the forged one too.
  folder.write("p3.json", forged);
  const Result sampled = Solve({"--sum", first, second, folder.file("p3.json"), "--verify-sample", "3"});
  EXPECT_EQ(sampled.status, 2);
  EXPECT_EQ(sampled.out, "");
  EXPECT_NE(sampled.err.find("does not hold the counts of part 3/3"), std::string::npos) << sampled.err;
  folder.write("p3.json", third);
  const Result honest = Solve({"--sum", first, second, folder.file("p3.json"), "--verify-sample", "3"});
  EXPECT_EQ(honest.status, 0) << honest.err;
  EXPECT_EQ(honest.err, "queens-solve: 3 parts chosen at random, counted again: the same counts (1\u20133 of 3)\n");
  EXPECT_EQ(honest.out, Solve({"--size", "8", "--count"}).out);
}

TEST(Laundering, ASumNamesThePartsItWasMadeOf) {
  const ScratchFolder folder;
  const std::string a = folder.write("a.json", Part(1, 2)), b = folder.write("b.json", Part(2, 2));
  // The same part counted again another time: the same counts, another digest.
  const std::string bAgainDigested =
      folder.write("b-again.json", Redigested(Replaced(Part(2, 2), "\"seconds\":", "\"seconds\":12")));
  const auto partsDigest = [](const Result& r) {
    const size_t at = r.out.find("\"parts_sha256\":\"");
    return at == std::string::npos ? std::string("none in " + r.out) : r.out.substr(at + 16, 64);
  };
  const Result one = Solve({"--json", "--sum", a, b}), reordered = Solve({"--json", "--sum", b, a}),
               other = Solve({"--json", "--sum", a, bAgainDigested});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(partsDigest(one), partsDigest(reordered)) << "in part order, whatever the order of the files";
  EXPECT_NE(partsDigest(one), partsDigest(other)) << "another part file: another sum";
  // The counts are the same: only the digest tells the sums apart.
  EXPECT_EQ(Solve({"--sum", a, b}).out, Solve({"--sum", a, bAgainDigested}).out);
  // The sum's own digest covers what it names: a sum made to name other parts is refused.
  const std::string sum = folder.write("sum.json", Replaced(one.out, partsDigest(one), partsDigest(other)));
  const Result check = Solve({"--check", sum});
  EXPECT_EQ(check.status, 2);
  EXPECT_EQ(check.err, "queens-solve: '" + sum + "' does not match its digest: it was changed after queens-solve wrote it\n");
}

TEST(Laundering, CheckSaysWhetherAFileIsTheWholeUnchangedPartAskedFor) {
  const ScratchFolder folder;
  const std::string text = Part(2, 3);
  const std::string part = folder.write("p2.json", text);
  struct Row {
    const char* name;
    std::vector<std::string> args;  // after --check FILE
    std::string file;               // what FILE holds
    int status;
    std::string said;  // stdout when 0, the start of the refusal (after "queens-solve: 'FILE' ") when 2
  } rows[] = {
      {"the part", {"--size", "8", "--part", "2/3"}, text, 0, "part 2/3 of the count on 8 x 8, unchanged since it was written"},
      {"any part", {}, text, 0, "part 2/3 of the count on 8 x 8, unchanged since it was written"},
      {"another part", {"--size", "8", "--part", "1/3"}, text, 2, "is part 2/3, not part 1/3"},
      {"another board", {"--size", "9", "--part", "2/3"}, text, 2, "is a part of the count on 8 x 8, not of the count on 9 x 9"},
      {"without a digest", {"--size", "8", "--part", "2/3"}, WithoutDigest(text), 2, "carries no digest"},
      {"without a digest, accepted", {"--accept-undigested"}, WithoutDigest(text), 0,
       "part 2/3 of the count on 8 x 8, without a digest"},
      {"edited", {}, Replaced(text, "\"seconds\":", "\"seconds\":1"), 2, "does not match its digest"},
      {"empty", {}, "", 2, "is empty, so not a part"},
      {"cut short", {}, text.substr(0, text.size() / 2), 2, "is not a report of queens-solve --json"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    folder.write("p2.json", row.file);
    std::vector<std::string> args = {"--check", part};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const Result r = Solve(args);
    EXPECT_EQ(r.status, row.status) << r.err;
    if (row.status == 0) {
      EXPECT_EQ(r.out, "'" + part + "': " + row.said + "\n");
    } else {
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err.rfind("queens-solve: '" + part + "' " + row.said, 0), 0u) << r.err;
    }
  }
}

}  // namespace
