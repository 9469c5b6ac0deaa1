#include "report/print/appendices/appendix_job.h"

#include "blocks/blk_data.h"
#include "print/print_handler.h"

#include <gtest/gtest.h>

TEST(AppendixJob, WhatIsAddedByKindOfBlock)
{
    // The blocks outlive the jobs that print them.
    CBlkData ole;
    ole.SetType(kOleAppendixType);
    CBlkData other;
    other.SetType(12);
    CPrintHandler job;
    EXPECT_EQ(AddAppendixBlockToJob(job, nullptr, true, false, true, false), kAppendixNone);

    EXPECT_EQ(AddAppendixBlockToJob(job, &ole, true, false, false, false), kAppendixOleRefused);
    EXPECT_FALSE(job.ContainsOle());
    EXPECT_EQ(AddAppendixBlockToJob(job, &ole, true, false, true, false), kAppendixOleAdded);
    EXPECT_TRUE(job.ContainsOle());

    CPrintHandler second;
    EXPECT_EQ(AddAppendixBlockToJob(second, &other, true, false, false, true), kAppendixAdded);
    EXPECT_FALSE(second.ContainsOle());
}
